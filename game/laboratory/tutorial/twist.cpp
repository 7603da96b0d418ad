/*
 * Loops a twist clip in the chosen rotation at one position, timed by a tween of one clip length.
 */
#include "game/laboratory/tutorial/twist.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Twist::Twist(const engine::Vector3& twist_position, RotationType rotation_type)
    : twistPosition(twist_position), rotationType(rotation_type) {}

Twist::Twist(engine::Transform* target, RotationType rotation_type) : Twist(PositionOf(target), rotation_type) {}

void Twist::DefineAnimation() {
    // Any value other than ClockWise gets the counter-clockwise clip.
    Hand()->SetAnimation(rotationType == RotationType::ClockWise ? FingerAnimations::Twist_ClockWise
                                                                 : FingerAnimations::Twist_AntiClockWise,
                         FingerAnimations::None, true);
}

void Twist::CreateTweens() {
    HandTransform()->SetPosition(twistPosition);
    AdoptTimer(FingerUtils::TWIST_ANIM_LENGTH);
}

Twist& Twist::SetParent(engine::Transform* value) {
    // Parenting happens only if a hand is already assigned, whereas Follow looks the hand up on
    // each update and so also works when the hand is set later.
    BecomeChild(value);
    Follow(value);
    return *this;
}

}  // namespace game
