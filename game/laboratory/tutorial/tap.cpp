/*
 * Keeps the hand at one position with a looping tap clip, plain or scaling, while a timer tween
 * counts the loops.
 */
#include "game/laboratory/tutorial/tap.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Tap::Tap(const engine::Vector3& tap_position, bool scale_while_tap)
    : tapPosition(tap_position), scaleWhileTap(scale_while_tap) {}

// The transform's position is read once here; to track a moving target, SetParent is needed as
// well.
Tap::Tap(engine::Transform* tap_transform, bool scale_while_tap)
    : Tap(PositionOf(tap_transform), scale_while_tap) {}

void Tap::DefineAnimation() {
    Hand()->SetAnimation(scaleWhileTap ? FingerAnimations::Tap_Scaling : FingerAnimations::Tap, FingerAnimations::None,
                         true);
}

void Tap::CreateTweens() {
    HandTransform()->SetPosition(tapPosition);
    AdoptTimer(FingerUtils::TAP_ANIM_LENGTH);
}

Tap& Tap::SetParent(engine::Transform* value) {
    Follow(value);
    return *this;
}

}  // namespace game
