/*
 * Measures a path once, then finds points on it by distance. Build sums the segment lengths, using
 * short chords for curves; PointAt turns a fraction into a distance, finds the segment and chord
 * holding it, and gives Evaluate the local parameter. The distance tables match the points and
 * resolution they were built from, so they change only together, in Build.
 */
#include "engine/tween/path_curve.h"

#include <algorithm>

namespace engine::detail {

void PathCurve::Build(std::vector<Vector3> points, PathType type, int resolution) {
    points_ = std::move(points);
    type_ = type;
    resolution_ = std::max(1, resolution);
    point_distance_.assign(points_.size(), 0.0f);
    sample_distance_.clear();
    if (points_.size() < 2) return;

    const size_t segments = points_.size() - 1;
    // A curved segment stores resolution + 1 samples, its start included, so segment s begins at s
    // * (resolution + 1). With resolution 10, segment 2 begins at index 22.
    if (type_ == PathType::CatmullRom) sample_distance_.reserve(segments * static_cast<size_t>(resolution_ + 1));
    float total = 0.0f;
    for (size_t s = 0; s < segments; ++s) {
        if (type_ == PathType::Linear) {
            total += Vector3::Distance(points_[s], points_[s + 1]);
        } else {
            Vector3 previous = points_[s];
            sample_distance_.push_back(total);
            for (int j = 1; j <= resolution_; ++j) {
                Vector3 p = Evaluate(s, static_cast<float>(j) / static_cast<float>(resolution_));
                total += Vector3::Distance(previous, p);
                sample_distance_.push_back(total);
                previous = p;
            }
        }
        point_distance_[s + 1] = total;
    }
}

Vector3 PathCurve::Evaluate(size_t s, float u) const {
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    // A point given twice stays put: a curve through it would loop away and back.
    if (type_ == PathType::Linear || p1 == p2) return Vector3::LerpUnclamped(p1, p2, u);
    // The ends have no neighbour: mirror the next point through the end so the curve leaves
    // (and arrives) along its first (and last) segment.
    const Vector3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The weights reduce to p1 at u = 0 and to p2 at u = 1, so neighbouring segments join at the
    // shared point.
    return 0.5f * (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                   (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3);
}

int PathCurve::PointIndexAt(float fraction) const {
    if (points_.size() < 2) return 0;
    const float distance = Mathf::Clamp01(fraction) * Length();
    // Finds the first point beyond the distance and steps back one. With distances 0, 3, 3, 7 and
    // distance 3 the result is 2, so a repeated point counts as passed.
    auto it = std::upper_bound(point_distance_.begin(), point_distance_.end(), distance);
    return static_cast<int>(it - point_distance_.begin()) - 1;
}

Vector3 PathCurve::PointAt(float fraction) const {
    if (points_.empty()) return {};
    const float length = Length();
    if (points_.size() < 2 || length <= 0.0f) return points_.back();
    const float f = Mathf::Clamp01(fraction);
    if (f >= 1.0f) return points_.back();
    const float distance = f * length;
    // The last point begins no segment, so the index is held to the last segment.
    const size_t segment = std::min(static_cast<size_t>(PointIndexAt(f)), points_.size() - 2);
    const float begin = point_distance_[segment];
    const float end = point_distance_[segment + 1];
    if (end <= begin) return points_[segment + 1];
    if (type_ == PathType::Linear) return Evaluate(segment, (distance - begin) / (end - begin));

    // Find the measuring piece that holds the distance, then the curve parameter within it.
    const size_t first = segment * static_cast<size_t>(resolution_ + 1);
    auto samples_begin = sample_distance_.begin() + static_cast<std::ptrdiff_t>(first);
    auto samples_end = samples_begin + resolution_ + 1;
    auto it = std::upper_bound(samples_begin, samples_end, distance);
    // With resolution 3, samples 0, 1, 2, 3 and distance 1.5, j is 1 and piece 0.5, giving
    // parameter 0.5. The limits keep both j and j + 1 inside this segment's samples.
    size_t j = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - samples_begin)) - 1;
    j = std::min(j, static_cast<size_t>(resolution_ - 1));
    const float a = sample_distance_[first + j];
    const float b = sample_distance_[first + j + 1];
    const float piece = b > a ? (distance - a) / (b - a) : 0.0f;
    return Evaluate(segment, (static_cast<float>(j) + piece) / static_cast<float>(resolution_));
}

}  // namespace engine::detail
