/*
 * Holds the hand at one position with a looping directional clip, while a timer tween counts the
 * loops.
 */
#include "game/laboratory/tutorial/point.h"

namespace game {

using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Point::Point(const engine::Vector3& point_position, QLM_Tutorials::Directions direction_)
    : pointPosition(point_position), direction(direction_) {}

Point::Point(engine::Transform* target, QLM_Tutorials::Directions direction_)
    : Point(PositionOf(target), direction_) {}

// The clip name comes from the direction's registered name, so changing that name changes the clip
// asked for.
void Point::DefineAnimation() { Hand()->SetAnimation("Point_" + engine::EnumName(direction), "", true); }

void Point::CreateTweens() {
    HandTransform()->SetPosition(pointPosition);
    AdoptTimer(FingerUtils::POINT_ANIM_LENGTH);
}

Point& Point::SetParent(engine::Transform* value) {
    Follow(value);
    return *this;
}

}  // namespace game
