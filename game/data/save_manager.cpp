/*
 * Switches the stored shop root on or off; both public calls share one helper, so a missing root
 * is logged rather than dereferenced.
 */
#include "game/data/save_manager.h"

#include "engine/core/debug.h"

namespace game {

namespace {

void SetShopSceneActive(engine::GameObject* root, bool active) {
    if (!root) {
        engine::Debug::LogError("SaveManager: no shop scene root is stored");
        return;
    }
    root->SetActive(active);
}

}  // namespace

void SaveManager::Enable() { SetShopSceneActive(shopScene_.Get(), true); }

void SaveManager::Disable() { SetShopSceneActive(shopScene_.Get(), false); }

}  // namespace game
