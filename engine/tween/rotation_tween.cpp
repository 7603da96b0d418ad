/*
 * Turns a transform by keeping start angles and a change in degrees, and building a new quaternion
 * from them at each step. Startup, or MakeFrom before it, settles the start and the change; Apply
 * then scales the change and writes the result. The two add modes multiply the turn onto the
 * rotation read in Startup instead of summing angles.
 */
#include "engine/tween/rotation_tween.h"

#include "engine/core/transform.h"

namespace engine::detail {

namespace {

// Each axis is reduced on its own: from 350 to 10 gives +20, not −340.
Vector3 ShortWay(const Vector3& from, const Vector3& to) {
    return {Mathf::DeltaAngle(from.x, to.x), Mathf::DeltaAngle(from.y, to.y), Mathf::DeltaAngle(from.z, to.z)};
}

float LargestTurn(const Vector3& v) { return Mathf::Max(Mathf::Abs(v.x), Mathf::Max(Mathf::Abs(v.y), Mathf::Abs(v.z))); }

}  // namespace

Quaternion RotationTween::Read() const { return local ? transform->LocalRotation() : transform->Rotation(); }

void RotationTween::Write(const Quaternion& q) {
    if (local) transform->SetLocalRotation(q);
    else transform->SetRotation(q);
}

void RotationTween::Startup() {
    start_rotation_ = Read();
    // After MakeFrom the angles are settled; measuring again would compare an absolute from-value
    // with itself and leave no turn.
    if (!from_ready_) {
        start_angles_ = start_rotation_.EulerAngles();
        const bool adds = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
        if (adds || relative) change_ = given;
        else if (mode == RotateMode::Fast) change_ = ShortWay(start_angles_, given);
        else change_ = given - start_angles_;
    }
    relative = false;
    if (speed_based) duration = SpeedToDuration(LargestTurn(change_), duration);
}

bool RotationTween::MakeFrom(bool from_relative) {
    if (startup_done || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return false;
    const Vector3 current = Read().EulerAngles();
    start_angles_ = from_relative || relative ? current + given : given;
    change_ = mode == RotateMode::Fast ? ShortWay(start_angles_, current) : current - start_angles_;
    relative = false;
    from_ready_ = true;
    Write(Quaternion::Euler(start_angles_));
    return true;
}

void RotationTween::Apply(float e, int cycles) {
    // A change of 90 at e = 0.5 after two cycles gives 225 degrees.
    const Vector3 turn = change_ * (e + static_cast<float>(cycles));
    switch (mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: Write(Quaternion::Euler(start_angles_ + turn)); break;
        case RotateMode::WorldAxisAdd: {
            const Quaternion add = Quaternion::Euler(turn);
            if (!local || !transform->Parent()) {
                Write(add * start_rotation_);
            } else {
                // About the world axes, seen from the parent's space.
                const Quaternion parent = transform->Parent()->Rotation();
                // Putting the parent's rotation in front of this local value leaves add * parent *
                // start, the old world rotation turned about the world axes.
                Write(Quaternion::Inverse(parent) * add * parent * start_rotation_);
            }
            break;
        }
        // Multiplying on the right turns about the object's own axes.
        case RotateMode::LocalAxisAdd: Write(start_rotation_ * Quaternion::Euler(turn)); break;
    }
}

}  // namespace engine::detail
