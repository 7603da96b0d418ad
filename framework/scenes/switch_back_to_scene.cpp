#include "framework/scenes/switch_back_to_scene.h"

#include "framework/scenes/scene_loader.h"

namespace QLM {

void SwitchBackToScene::ProcessKey(int key) {
    if (key == kEscape) Action();
}

void SwitchBackToScene::Action() {
    if (sceneName.empty())
        SceneLoader::SwitchToScene(target_scene, -1);
    else
        SceneLoaderBase::SwitchToScene(sceneName, -1);
}

}  // namespace QLM
