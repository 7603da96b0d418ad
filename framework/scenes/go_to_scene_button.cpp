/*
 * Turns a click into a scene switch, resetting the game mode first when asked and linked.
 */
#include "framework/scenes/go_to_scene_button.h"

#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {

void GoToSceneButton::Click() {
    if (resetGameMode && SceneLinks::resetGameMode) SceneLinks::resetGameMode();
    // Without safeTarget, the enum entry's name serves as the scene name.
    SceneLoaderBase::SwitchToScene(safeTarget.empty() ? engine::EnumName(target) : safeTarget, -1);
}

}  // namespace QLM
