#pragma once
// Internal: a move of a transform along a path that starts where the transform is and runs
// through the given waypoints. Fires the waypoint-change callback with the index of each path
// point passed: 0 is where the move started, i is the caller's waypoint i − 1. With a look-ahead
// it also turns the transform along the path as its path mode says.
#include <vector>

#include "engine/tween/path_curve.h"
#include "engine/tween/tween_core.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class PathTween final : public TweenCore {
public:
    Transform* transform = nullptr;
    bool local = false;
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    int resolution = 10;
    bool orient = false;
    float look_ahead = 0.01f;

    bool IsPath() const override { return true; }
    void Startup() override;
    void Apply(float e, int cycles) override;
    const PathCurve& Curve() const { return curve_; }

private:
    void Orient(float e);
    void PassPoints(int now);
    PathCurve curve_;
    int reached_ = -1;  // path point last passed in this loop; −1 before the first move
    int applied_loop_ = 0;
};

}  // namespace engine::detail
