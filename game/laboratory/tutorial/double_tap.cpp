/*
 * Shows a double tap at a fixed point: DefineAnimation picks the clip, while CreateTweens places
 * the hand and takes a timer as long as the clip.
 */
#include "game/laboratory/tutorial/double_tap.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

DoubleTap::DoubleTap(const engine::Vector3& tap_position, bool /*scale_while_tap*/) : tapPosition(tap_position) {}

// The transform's position is read once here; moving it later does not change tapPosition.
DoubleTap::DoubleTap(engine::Transform* tap_transform, bool scale_while_tap)
    : DoubleTap(PositionOf(tap_transform), scale_while_tap) {}

void DoubleTap::DefineAnimation() { Hand()->SetAnimation(FingerAnimations::Double_Tap, FingerAnimations::None, true); }

void DoubleTap::CreateTweens() {
    HandTransform()->SetPosition(tapPosition);
    AdoptTimer(FingerUtils::DOUBLE_TAP_ANIM_LENGTH);
}

DoubleTap& DoubleTap::SetParent(engine::Transform* value) {
    Follow(value);
    return *this;
}

}  // namespace game
