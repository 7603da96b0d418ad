#pragma once
// Turns its object every frame by a fixed step: `current_speed` degrees per frame about each axis
// (so the speed follows the frame rate).
#include "engine/core/behaviour.h"
#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace QLM {

class EndlessRotation : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

    engine::Vector3 Speed() const { return current_speed; }
    // Sets both the degrees and the step.
    void SetSpeed(const engine::Vector3& speed);

    engine::Vector3 current_speed{0, 0, 1};
    engine::Quaternion rotate_per_frame = engine::Quaternion::Identity;
};

}  // namespace QLM
