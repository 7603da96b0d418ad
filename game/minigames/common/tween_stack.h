#pragma once
// The stacks of tweens that must die with whoever started them (a game scene, an enemy's attack,
// the dial's penalty).
#include <vector>

#include "engine/tween/tween.h"
#include "game/data/extensions.h"

namespace game {

// Links the tween to its owner and pushes it onto the stack; a tween already gone is left out.
inline void KeepOnStack(std::vector<engine::Tween>& stack, engine::Tween tween, engine::Object* owner) {
    if (!tween.IsActive()) return;
    tween.SetLink(owner);
    stack.push_back(tween);
}

// Kills, from the top, every tween of the stack still playing, emptying it.
inline void KillPlaying(std::vector<engine::Tween>& stack) {
    while (!stack.empty()) {
        Extensions::Extensions::KillIfPlaying(stack.back(), false);
        stack.pop_back();
    }
}

}  // namespace game
