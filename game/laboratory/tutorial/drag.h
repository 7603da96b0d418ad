/*
 * Declares a drag gesture that keeps its path as plain positions with a path type and mode,
 * whichever constructor was used. One override supplies the hand's clip and the other the tween,
 * and the setters return the gesture itself so that calls can be chained.
 */
#pragma once
// The hand, pressed ("Tap_Down_Idle" looping), travels along a path over the base duration.
#include <vector>

#include "engine/core/vector.h"
#include "engine/tween/tween_types.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Drag : public QLM_Tutorials::SingleTweenPrimitive<Drag> {
public:
    Drag(std::vector<engine::Vector3> points, float travel_duration, engine::PathType path_type,
         engine::PathMode path_mode);
    Drag(const engine::Vector3& start_point, const engine::Vector3& end_point, float travel_duration,
         engine::PathType path_type, engine::PathMode path_mode);
    Drag(engine::Transform* start, engine::Transform* end, float travel_duration, engine::PathType path_type,
         engine::PathMode path_mode);
    Drag(const std::vector<engine::Transform*>& transforms, float travel_duration, engine::PathType path_type,
         engine::PathMode path_mode);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand becomes the parent's child.
    Drag& SetParent(engine::Transform* value);
    Drag& SetPathType(engine::PathType value);
    Drag& SetPathMode(engine::PathMode value);

    // The first entry is also where the hand is placed before it moves.
    std::vector<engine::Vector3> dragPositions;
    // The constructors all set type and mode, so these defaults are replaced during construction.
    engine::PathType type = engine::PathType::Linear;
    engine::PathMode mode = engine::PathMode::Full3D;
};

}  // namespace game
