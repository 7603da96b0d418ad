#pragma once
// One trip of a background creature along its route: from point to point in straight lines at
// each stretch's speed, running the point's action on arrival and waiting as long as the action
// says before the next stretch. Constructing it starts the trip; the trip lives on in its own
// tween callbacks (a copy of the mover shares it), tied to the creature's object.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "game/minigames/common/layer.h"
#include "game/minigames/scenery/bg_enemy.h"
#include "game/minigames/scenery/route_way_points.h"
#include "game/minigames/scenery/way_point_action.h"

namespace game {

class EnemyMovingWithActions {
public:
    static constexpr const char* kMorePoints = "routePoints count bigger than onPointActions count";
    static constexpr const char* kMoreActions = "onPointActions count bigger than routePoints count";
    static constexpr const char* kNoKey = "route doesn`t contain this key";

    // With as many actions as points: the creature takes the route's layer, facing and rotation,
    // stands on the first point and walks to the second. Otherwise the error is noted and nothing
    // moves (Started() is false).
    EnemyMovingWithActions(std::vector<engine::Ref<engine::Transform>> routePoints,
                           std::vector<WayPointAction> onPointsActions, std::vector<float> speedOnStretches,
                           BgEnemy enemy, Layer sortingLayer, BgEnemyDirection direction, float rotationZ);

    bool Started() const { return trip_ != nullptr; }
    void SetMovingSpeed(float speedValue) { _movingSpeed = speedValue; }
    // One stretch: to the point, its action, the wait, then the next stretch unless it is the last.
    void GetToNextPointOfRoute(engine::Transform* point, const std::vector<engine::Ref<engine::Transform>>& route,
                               const std::vector<float>& speedOnStretches, const BgEnemy& enemy) const;

private:
    struct Trip {
        std::vector<std::pair<engine::Ref<engine::Transform>, WayPointAction>> routeActions;
        std::vector<engine::Ref<engine::Transform>> route;
        std::vector<float> speeds;
        BgEnemy enemy;
    };
    void Arrive(size_t index) const;

    std::shared_ptr<Trip> trip_;
    float _movingSpeed = 0;
};

}  // namespace game
