#pragma once
// The geometry of a path move: straight segments or a Catmull-Rom curve through a list of
// points, measured so that a fraction of the path maps to a fraction of its length (constant
// speed). Internal to the tweening library; tests read it directly.
#include <vector>

#include "engine/core/vector.h"
#include "engine/tween/tween_types.h"

namespace engine::detail {

class PathCurve {
public:
    // `resolution` is the number of straight pieces that measure each curved segment (at least 1);
    // straight paths need none.
    void Build(std::vector<Vector3> points, PathType type, int resolution);

    float Length() const { return point_distance_.empty() ? 0.0f : point_distance_.back(); }
    const std::vector<Vector3>& Points() const { return points_; }
    // Distance along the path from the first point to point i.
    float PointDistance(int i) const { return point_distance_[static_cast<size_t>(i)]; }

    // The point at `fraction` (clamped to [0, 1]) of the path's length. A curve passes exactly
    // through every point.
    Vector3 PointAt(float fraction) const;
    // The last point the path has passed at `fraction`: the largest i with PointDistance(i) at or
    // before that fraction of the length.
    int PointIndexAt(float fraction) const;

private:
    // Position within segment i (from point i to i + 1) at parameter u in [0, 1].
    Vector3 Evaluate(size_t segment, float u) const;

    std::vector<Vector3> points_;
    std::vector<float> point_distance_;   // cumulative, one per point
    std::vector<float> sample_distance_;  // curves: resolution + 1 cumulative samples per segment
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
};

}  // namespace engine::detail
