#pragma once
// The drag-and-drop hint: the hand presses at the first point, travels along the path over the
// base duration, lifts, and at the end of every pass presses again at the start. One sequence of
// three phases (press, drag, release); the base delay is stored but not applied.
#include <vector>

#include "engine/core/vector.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_types.h"
#include "game/laboratory/tutorial/tutorial_primitive_base.h"

namespace game {

class DragNDrop : public QLM_Tutorials::TutorialPrimitive<DragNDrop> {
public:
    // The laboratory's form: a curve between two points.
    DragNDrop(const engine::Vector3& start_point, const engine::Vector3& end_point, float travel_duration);
    DragNDrop(engine::Transform* start, engine::Transform* end, float travel_duration, engine::PathType path_type,
              engine::PathMode path_mode);
    DragNDrop(const std::vector<engine::Transform*>& transforms, float travel_duration, engine::PathType path_type,
              engine::PathMode path_mode);
    DragNDrop(std::vector<engine::Vector3> points, float travel_duration, engine::PathType path_type,
              engine::PathMode path_mode);
    // Its sequence calls back into it: it must not outlive it.
    ~DragNDrop() override;

    void Kill() override;
    // Holds the sequence and freezes the hand.
    void Pause() override;
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;

    DragNDrop& SetPathType(engine::PathType value);
    DragNDrop& SetPathMode(engine::PathMode value);

    std::vector<engine::Vector3> wayPoints;
    engine::PathType type = engine::PathType::CatmullRom;
    engine::PathMode mode = engine::PathMode::Full3D;
    engine::Sequence drag;
};

}  // namespace game
