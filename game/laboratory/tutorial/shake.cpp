/*
 * Loops the shake clip with the hand at one position, while a timer tween drives the callbacks and
 * loop count.
 */
#include "game/laboratory/tutorial/shake.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Shake::Shake(const engine::Vector3& position) : shakePosition(position) {}

Shake::Shake(engine::Transform* target) : Shake(PositionOf(target)) {}

void Shake::DefineAnimation() { Hand()->SetAnimation(FingerAnimations::Shake, FingerAnimations::None, true); }

void Shake::CreateTweens() {
    HandTransform()->SetPosition(shakePosition);
    // Adopting a timer kills the previous one, so playing again does not stack tweens.
    AdoptTimer(FingerUtils::SHAKE_ANIM_LENGTH);
}

Shake& Shake::SetParent(engine::Transform* value) {
    Follow(value);
    return *this;
}

}  // namespace game
