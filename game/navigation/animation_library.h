#pragma once
// The clip of the state an animator plays on its first layer.
#include <string>

namespace engine {
class Animator;
}

namespace game {

class AnimationLibrary {
public:
    // Logs the controller's name; the first clip whose name matches the current state of layer
    // 0. Throws "GetCurrentState error" when none does.
    static std::string GetCurrentAnimatorState(const engine::Animator* animator);
};

}  // namespace game
