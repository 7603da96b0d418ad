#pragma once
// Holds one root object of the shop scene and shows or hides it; from an earlier design.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class SaveManager {
public:
    static engine::GameObject* ShopScene() { return shopScene_.Get(); }
    // Only stores the root.
    static void SetDontDestroyScene(engine::GameObject* scene) { shopScene_ = scene; }
    // Without a stored root (or once it is gone) these log an error and do nothing.
    static void Enable();
    static void Disable();

private:
    static inline engine::Ref<engine::GameObject> shopScene_;
};

}  // namespace game
