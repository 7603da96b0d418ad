/*
 * Moves a transform along a PathCurve, can turn it along the way, and reports the points it
 * passes. Startup builds the curve from the transform's position at that moment, so it must
 * precede Apply. Apply fires waypoints last, since a callback may stop the tween.
 */
#include "engine/tween/path_tween.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine::detail {

void PathTween::Startup() {
    const Vector3 start = local ? transform->LocalPosition() : transform->Position();
    std::vector<Vector3> points;
    points.reserve(waypoints.size() + 1);
    points.push_back(start);
    for (const Vector3& w : waypoints) points.push_back(relative ? start + w : w);
    relative = false;
    curve_.Build(std::move(points), type, resolution);
    // Until here duration holds a speed; converting it needs the length of the built curve.
    if (speed_based) duration = SpeedToDuration(curve_.Length(), duration);
    // One before the first point, so point 0 is reported too.
    reached_ = -1;
}

void PathTween::PassPoints(int now) {
    const std::uint32_t my_epoch = epoch;
    // Each point passed on the way, in the order it was passed.
    while (reached_ != now) {
        reached_ += reached_ < now ? 1 : -1;
        FireWaypoint(reached_);
        if (Stopped(my_epoch)) return;
    }
}

void PathTween::Apply(float e, int cycles) {
    // A completed finite tween counts as being in its last pass, index 2 of 3 loops.
    const int loop = complete && loops > 0 ? loops - 1 : completed_loops;
    // Rewound, or a new pass of a restarting loop: the points count from the start again.
    if (quiet || (loop != applied_loop_ && loop_type != LoopType::Yoyo)) reached_ = -1;
    applied_loop_ = loop;

    const auto& points = curve_.Points();
    Vector3 p = curve_.PointAt(e);
    // Each cycle shifts the path by its start-to-end offset, so the next one continues where the
    // last ended.
    if (cycles != 0 && points.size() > 1) p += (points.back() - points.front()) * static_cast<float>(cycles);
    if (local) transform->SetLocalPosition(p);
    else transform->SetPosition(p);
    if (orient && mode != PathMode::Ignore) Orient(e);
    if (!quiet) PassPoints(curve_.PointIndexAt(e));
}

void PathTween::Orient(float e) {
    const float ahead = Mathf::Max(look_ahead, 0.0001f);
    // Near the end it looks back instead: e = 0.95 with 0.1 ahead compares 0.95 with 0.85.
    Vector3 direction = e + ahead <= 1.0f ? curve_.PointAt(e + ahead) - curve_.PointAt(e)
                                          : curve_.PointAt(e) - curve_.PointAt(e - ahead);
    if (loop_type == LoopType::Yoyo && (completed_loops & 1)) direction = -direction;
    if (direction.SqrMagnitude() < 1e-12f) return;
    Quaternion q;
    const float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
    switch (mode) {
        case PathMode::Full3D: q = Quaternion::LookRotation(direction); break;
        // Travel straight up has angle 90 and gives no rotation.
        case PathMode::TopDown2D: q = Quaternion::Euler(0.0f, 0.0f, angle - 90.0f); break;
        case PathMode::Sidescroller2D: q = Quaternion::Euler(0.0f, 0.0f, angle); break;
        case PathMode::Ignore: return;
    }
    if (local) transform->SetLocalRotation(q);
    else transform->SetRotation(q);
}

}  // namespace engine::detail
