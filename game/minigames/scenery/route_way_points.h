#pragma once
// A route of background creatures (a record of scene data): its points in walking order, the
// sorting layer, facing and rotation of a creature on it, and the speed of each stretch (entry k
// from point k to point k + 1, world units per second).
#include <cstdint>
#include <vector>

#include "engine/core/transform.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "game/minigames/common/layer.h"

namespace game {

enum class BgEnemyDirection : std::int32_t { Left = 0, Right = 1 };

}  // namespace game

template <>
struct engine::EnumInfo<game::BgEnemyDirection> {
    static constexpr engine::EnumEntry<game::BgEnemyDirection> entries[] = {
        {game::BgEnemyDirection::Left, "Left"}, {game::BgEnemyDirection::Right, "Right"}};
};

namespace game {

class RouteWayPoints {
public:
    void Reflect(engine::FieldVisitor& f) {
        f("_routePoints", _routePoints);
        f("_sortingLayer", _sortingLayer);
        f("_direction", _direction);
        f("_startRotationZ", _startRotationZ);
        f("_speedOnStretchOfWay", _speedOnStretchOfWay);
    }

    const std::vector<engine::Ref<engine::Transform>>& Points() const { return _routePoints; }
    Layer SortingLayer() const { return _sortingLayer; }
    BgEnemyDirection Direction() const { return _direction; }
    float StartRotationZ() const { return _startRotationZ; }
    const std::vector<float>& SpeedOnStretchesOfWay() const { return _speedOnStretchOfWay; }

    bool operator==(const RouteWayPoints& other) const { return _routePoints == other._routePoints; }

private:
    std::vector<engine::Ref<engine::Transform>> _routePoints;
    Layer _sortingLayer = Layer::Default;
    BgEnemyDirection _direction = BgEnemyDirection::Left;
    float _startRotationZ = 0;
    std::vector<float> _speedOnStretchOfWay;
};

}  // namespace game
