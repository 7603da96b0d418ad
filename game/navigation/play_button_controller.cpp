/*
 * Sends the first click to the opening cut scene and later ones to the map, by a flag kept in the
 * preferences.
 */
#include "game/navigation/play_button_controller.h"

#include "engine/data/prefs.h"
#include "framework/scenes/scene_loader.h"

namespace game {

using engine::Prefs;

void PlayButtonController::CreateAndLoadData() {
    if (Prefs::HasKey(kShowCutSceneKey))
        _showCutScene = Prefs::GetInt(kShowCutSceneKey);
    else
        Prefs::SetInt(kShowCutSceneKey, 0);
}

void PlayButtonController::OnButtonClick() {
    // Read afresh, with a missing key as 0, so the click does not depend on CreateAndLoadData
    // having run.
    _showCutScene = Prefs::GetInt(kShowCutSceneKey, 0);
    if (_showCutScene == 0) {
        Prefs::SetInt(kShowCutSceneKey, 1);
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::StartCutScene, -1);
    } else {
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1);
    }
}

}  // namespace game
