#pragma once
// While a mini-game heroine speaks, her animator's layer 1 plays the talking mouth; "New State"
// when she stops.
#include "engine/anim/animator.h"

namespace game {

inline void SetTalkingMouth(engine::Animator* animator, bool talking) {
    constexpr int kMouthLayer = 1;
    if (animator) animator->Play(talking ? "idle_talk_mouth_only" : "New State", kMouthLayer);
}

}  // namespace game
