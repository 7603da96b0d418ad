/*
 * Ties the back key to a scene switch for as long as the component is enabled; OnEnable and
 * OnDisable must stay paired.
 */
#include "framework/scenes/switch_back_to_scene.h"

#include "framework/scenes/scene_loader.h"
#include "framework/services/key_listener.h"

namespace QLM {

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(engine::kBackKey, KeyListener::Handler(this, &SwitchBackToScene::ProcessKey));
}

// The handler is built again from the same object and method, which is how the one added in
// OnEnable is identified.
void SwitchBackToScene::OnDisable() { KeyListener::OnKeyPressed -= KeyListener::Handler(this, &SwitchBackToScene::ProcessKey); }

void SwitchBackToScene::ProcessKey(engine::KeyCode key) {
    if (key == engine::kBackKey) Action();
}

void SwitchBackToScene::Action() {
    if (sceneName.empty())
        SceneLoader::SwitchToScene(target_scene, -1);
    else
        SceneLoaderBase::SwitchToScene(sceneName, -1);
}

}  // namespace QLM
