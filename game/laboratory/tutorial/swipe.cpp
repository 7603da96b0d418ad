/*
 * Shows a swipe in one of two modes, fixed by the constructor that is used. Position mode keeps
 * the hand still and times a directional clip; Interval mode moves the hand between two points.
 */
#include "game/laboratory/tutorial/swipe.h"

#include <cmath>

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Swipe::Swipe(const engine::Vector3& swipe_position, QLM_Tutorials::Directions swipe_direction)
    : position(swipe_position), direction(swipe_direction), swipeType(SwipeType::Position) {}

Swipe::Swipe(engine::Transform* target, QLM_Tutorials::Directions swipe_direction)
    : Swipe(PositionOf(target), swipe_direction) {}

Swipe::Swipe(const engine::Vector3& start_position, const engine::Vector3& end_position)
    : startPosition(start_position), endPosition(end_position), swipeType(SwipeType::Interval) {}

Swipe::Swipe(engine::Transform* start, engine::Transform* end) : Swipe(PositionOf(start), PositionOf(end)) {}

FingerAnimations Swipe::IntervalAnimation(const engine::Vector3& s, const engine::Vector3& e) {
    // From (0, 0) to (3, -5) the y distance 5 beats 3 and the end is lower, so the down clip is
    // chosen; identical points fall through to the right clip.
    if (std::abs(s.y - e.y) > std::abs(s.x - e.x))
        return s.y <= e.y ? FingerAnimations::Swipe_Up_Stationary : FingerAnimations::Swipe_Down_Stationary;
    return s.x <= e.x ? FingerAnimations::Swipe_Right_Stationary : FingerAnimations::Swipe_Left_Stationary;
}

void Swipe::Pause() {
    SingleTweenPrimitive::Pause();
    // The base pause freezes only the hand's clip, so without this an interval swipe would keep
    // sliding.
    if (tween.IsActive()) tween.Pause();
}

void Swipe::DefineAnimation() {
    if (swipeType == SwipeType::Position) {
        Hand()->SetAnimation("Swipe_" + engine::EnumName(direction), "", true);
        return;
    }
    // Only stored here; CreateTweens applies it after placing the hand, so this method must run
    // first.
    swipeAnimation = IntervalAnimation(startPosition, endPosition);
}

void Swipe::CreateTweens() {
    engine::Transform* hand = HandTransform();
    if (swipeType == SwipeType::Position) {
        hand->SetPosition(position);
        AdoptTimer(FingerUtils::SWIPE_ANIM_LEENGTH);
        return;
    }
    // The move is given only its end point, so the hand has to stand at the start before it is
    // built.
    hand->SetPosition(startPosition);
    Hand()->SetAnimation(swipeAnimation, FingerAnimations::None, true);
    Adopt(engine::Tweens::Move(hand, endPosition, FingerUtils::SWIPE_ANIM_LEENGTH, false));
}

}  // namespace game
