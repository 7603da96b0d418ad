/*
 * Ties both buttons to one handler, skipping an unset one; the buffer is read at the click, so a
 * value stored after Start still counts.
 */
#include "services/rateme/custom_rate_me_controller.h"

#include "engine/ui/button.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"

void CustomRateMeController::Start() {
    for (const engine::Ref<engine::Button>& button : {OkButton, CancelButton})
        if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Action<>(this, &CustomRateMeController::LoadNextScene));
}

void CustomRateMeController::LoadNextScene() {
    QLM::SceneLoader::SwitchToScene(QLM::BufferManager::GetVar<QLM::Scenes>(kNextSceneKey));
}
