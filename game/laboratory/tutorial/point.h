#pragma once
// The hand points in a direction ("Point_" + the direction's name, one clip length per loop).
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/finger_animations.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Point : public QLM_Tutorials::SingleTweenPrimitive<Point> {
public:
    Point(const engine::Vector3& point_position, QLM_Tutorials::Directions direction);
    Point(engine::Transform* target, QLM_Tutorials::Directions direction);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent while the gesture plays.
    Point& SetParent(engine::Transform* value);

    engine::Vector3 pointPosition;
    QLM_Tutorials::Directions direction = QLM_Tutorials::Directions::Up;
};

}  // namespace game
