/*
 * Turns scene transforms into points and builds a path tween for the hand from them; positions are
 * read once, so transforms that move later do not change the path.
 */
#include "game/laboratory/tutorial/path_points.h"

#include "engine/tween/tweens.h"

namespace game::QLM_Tutorials {

namespace {
constexpr int kPathResolution = 10;
}

std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& transforms) {
    std::vector<engine::Vector3> points;
    points.reserve(transforms.size());
    for (const engine::Transform* t : transforms) points.push_back(t ? t->Position() : engine::Vector3::Zero);
    return points;
}

engine::Tween PathFromStart(engine::Transform* hand, const std::vector<engine::Vector3>& points, float duration,
                            engine::PathType type, engine::PathMode mode) {
    // Three points leave two to travel; the offset of 0 for an empty list keeps the iterator from
    // passing the end.
    std::vector<engine::Vector3> rest(points.begin() + (points.empty() ? 0 : 1), points.end());
    return engine::Tweens::Path(hand, std::move(rest), duration, type, mode, kPathResolution);
}

}  // namespace game::QLM_Tutorials
