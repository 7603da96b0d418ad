#pragma once
// Internal: punches and shakes of a transform's local position, scale or rotation. Both run
// through key offsets at even steps of the duration and end exactly on the start value.
//
// A punch swings out to the full punch, back past the start by `elasticity` of the swing, and
// on with swings that shrink to nothing. A shake jumps in directions that turn by about half a
// circle (give or take `randomness` degrees) each step, shrinking to nothing with `fade_out`.
// `vibrato` is the number of swings per second (at least two in all).
#include <vector>

#include "engine/core/vector.h"
#include "engine/tween/tween_core.h"

namespace engine {
class Transform;
}

namespace engine::detail {

enum class TransformChannel { LocalPosition, LocalScale, LocalRotation };

class VibrationTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    TransformChannel channel = TransformChannel::LocalPosition;
    bool shake = false;
    Vector3 strength;  // the punch, or the shake's strength on each axis
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    bool fade_out = true;
    bool snapping = false;

    void Startup() override;
    void Apply(float e, int cycles) override;

private:
    Vector3 Read() const;
    void Write(const Vector3& v);
    void BuildPunch(int steps);
    void BuildShake(int steps);
    std::vector<Vector3> keys_;  // offsets from the start, first and last zero
    Vector3 start_;
};

}  // namespace engine::detail
