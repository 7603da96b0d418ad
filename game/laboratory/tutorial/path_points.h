#pragma once
// Internal: the path helpers of the two path gestures.
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"

namespace game::QLM_Tutorials {

// The positions of the transforms now (a missing one at the origin).
std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& transforms);

// A path move of the hand through the points, the hand standing at the first one: the move goes
// on from there through the others, with the gestures' path resolution.
engine::Tween PathFromStart(engine::Transform* hand, const std::vector<engine::Vector3>& points, float duration,
                            engine::PathType type, engine::PathMode mode);

}  // namespace game::QLM_Tutorials
