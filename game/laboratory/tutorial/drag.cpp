/*
 * Turns a list of positions into a single dragging tween for the hand. The constructors reduce
 * their input to positions, DefineAnimation sets the clip, and CreateTweens places the hand and
 * builds the path. Path type and mode are read when CreateTweens runs, so the setters have to be
 * called before it.
 */
#include "game/laboratory/tutorial/drag.h"

#include "game/laboratory/tutorial/path_points.h"

namespace game {

using QLM_Tutorials::FingerAnimations;

Drag::Drag(std::vector<engine::Vector3> points, float travel_duration, engine::PathType path_type,
           engine::PathMode path_mode)
    : dragPositions(std::move(points)), type(path_type), mode(path_mode) {
    // duration is inherited, so it can't stand in the initializer list and is assigned here.
    duration = travel_duration;
}

Drag::Drag(const engine::Vector3& start_point, const engine::Vector3& end_point, float travel_duration,
           engine::PathType path_type, engine::PathMode path_mode)
    : Drag(std::vector<engine::Vector3>{start_point, end_point}, travel_duration, path_type, path_mode) {}

// The positions are taken once, at construction: moving the transforms later does not change the
// path.
Drag::Drag(engine::Transform* start, engine::Transform* end, float travel_duration, engine::PathType path_type,
           engine::PathMode path_mode)
    : Drag(QLM_Tutorials::PositionsOf({start, end}), travel_duration, path_type, path_mode) {}

Drag::Drag(const std::vector<engine::Transform*>& transforms, float travel_duration, engine::PathType path_type,
           engine::PathMode path_mode)
    : Drag(QLM_Tutorials::PositionsOf(transforms), travel_duration, path_type, path_mode) {}

void Drag::DefineAnimation() { Hand()->SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true); }

void Drag::CreateTweens() {
    // front() on an empty vector is undefined, so without points the hand stays put and no tween
    // is adopted.
    if (dragPositions.empty()) return;
    HandTransform()->SetPosition(dragPositions.front());
    Adopt(QLM_Tutorials::PathFromStart(HandTransform(), dragPositions, duration, type, mode));
}

Drag& Drag::SetParent(engine::Transform* value) {
    BecomeChild(value);
    return *this;
}

Drag& Drag::SetPathType(engine::PathType value) {
    type = value;
    return *this;
}

Drag& Drag::SetPathMode(engine::PathMode value) {
    mode = value;
    return *this;
}

}  // namespace game
