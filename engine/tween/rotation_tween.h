#pragma once
// Internal: a rotation of a transform, to Euler angles or added about the world or local axes.
// Works on angles rather than on a blend of two rotations, so a turn of 360 degrees or more
// really turns, and incremental loops keep adding.
#include "engine/core/quaternion.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_types.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class RotationTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    bool local = false;
    RotateMode mode = RotateMode::Fast;
    Vector3 given;  // target angles, or the angles to add

    void Startup() override;
    void Apply(float e, int cycles) override;
    bool MakeFrom(bool from_relative) override;

private:
    Quaternion Read() const;
    void Write(const Quaternion& q);
    Quaternion start_rotation_;
    Vector3 start_angles_;
    Vector3 change_;
    bool from_ready_ = false;
};

}  // namespace engine::detail
