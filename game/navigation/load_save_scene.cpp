/*
 * Reads the next scene from the shared buffer, logs its name and hands it to the scene loader.
 */
#include "game/navigation/load_save_scene.h"

#include "engine/core/debug.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"

namespace game {

void LoadSaveScene::LoadScene() {
    const QLM::Scenes scene = QLM::BufferManager::GetVar<QLM::Scenes>(kNextSceneKey);
    engine::Debug::Log(engine::EnumName(scene));
    QLM::SceneLoader::SwitchToScene(scene, -1);
}

}  // namespace game
