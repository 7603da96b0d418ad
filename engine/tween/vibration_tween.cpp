/*
 * Swings a transform's local position, scale or Euler angles around its start value. Startup
 * records that value and builds a row of offsets, alternating for a punch and random for a shake.
 * Apply then blends neighbouring offsets and writes start plus offset, so Startup must have run
 * first.
 */
#include "engine/tween/vibration_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweener.h"

namespace engine::detail {

Vector3 VibrationTween::Read() const {
    switch (channel) {
        case TransformChannel::LocalPosition: return transform->LocalPosition();
        case TransformChannel::LocalScale: return transform->LocalScale();
        case TransformChannel::LocalRotation: return transform->LocalEulerAngles();
    }
    return {};
}

void VibrationTween::Write(const Vector3& v) {
    switch (channel) {
        case TransformChannel::LocalPosition: transform->SetLocalPosition(v); break;
        case TransformChannel::LocalScale: transform->SetLocalScale(v); break;
        case TransformChannel::LocalRotation: transform->SetLocalEulerAngles(v); break;
    }
}

void VibrationTween::Startup() {
    start_ = Read();
    relative = false;
    speed_based = false;  // a vibration has no distance to cover
    // `vibrato` is steps per second: 10 over 0.5 s gives 5. The minimum of 2 leaves one inner key
    // and keeps Shrink from dividing by zero.
    const int steps = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // The first and last keys stay zero, so the motion begins and ends at the start value.
    keys_.assign(static_cast<size_t>(steps) + 1, Vector3::Zero);
    if (shake) BuildShake(steps);
    else BuildPunch(steps);
}

// Swing i of n (1 … n − 1) shrinks from the full size to 1 / (n − 1).
static float Shrink(int i, int steps) {
    return static_cast<float>(steps - i) / static_cast<float>(steps - 1);
}

void VibrationTween::BuildPunch(int steps) {
    const float back = Mathf::Clamp01(elasticity);
    for (int i = 1; i < steps; ++i) {
        const float side = (i & 1) ? 1.0f : -back;
        // With 5 steps and an elasticity of 0.5, the factors are 1, -0.375, 0.5 and -0.125.
        keys_[static_cast<size_t>(i)] = strength * (Shrink(i, steps) * side);
    }
}

void VibrationTween::BuildShake(int steps) {
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // Two independent turning angles: one for the x/y plane, one for z.
    float a = Random::Range(0.0f, 360.0f);
    float b = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < steps; ++i) {
        if (i > 1) {
            // Each jolt turns half a circle, give or take the spread; a spread of 0 shakes back
            // and forth along one line.
            a += 180.0f + Random::Range(-spread, spread);
            b += 180.0f + Random::Range(-spread, spread);
        }
        const float size = fade_out ? Shrink(i, steps) : 1.0f;
        const Vector3 direction(std::cos(a * Mathf::Deg2Rad), std::sin(a * Mathf::Deg2Rad), std::cos(b * Mathf::Deg2Rad));
        keys_[static_cast<size_t>(i)] = Vector3::Scale(strength, direction) * size;
    }
}

void VibrationTween::Apply(float e, int /*cycles*/) {
    const int steps = static_cast<int>(keys_.size()) - 1;
    const float x = Mathf::Clamp01(e) * static_cast<float>(steps);
    // At e = 1, x equals `steps`; holding i one lower keeps i + 1 inside the row and lands exactly
    // on the last key.
    const int i = std::min(static_cast<int>(x), steps - 1);
    Vector3 value = start_ + Vector3::LerpUnclamped(keys_[static_cast<size_t>(i)], keys_[static_cast<size_t>(i) + 1],
                                                    x - static_cast<float>(i));
    if (snapping) value = Snap(value);
    Write(value);
}

}  // namespace engine::detail
