#pragma once
// The base of the controllers of background creatures (skeletons in the graveyard, ghosts and
// snails in the pumpkin attack): a pool of free creatures and a list of free routes laid out in
// the scene. A request takes a random free creature and a random free route and walks it along,
// running each kind's actions at the points; at the last point the creature is switched off and
// it and its route are free again, so no two creatures walk one route at once.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/minigames/scenery/bg_enemy.h"
#include "game/minigames/scenery/route_way_points.h"
#include "game/minigames/scenery/way_point_action.h"

namespace game {

class BackgroundEnemyController : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;

    // One creature on a trip; nothing when no creature or no route is free.
    virtual void CreateRandomBgEnemy() = 0;

    const std::vector<BgEnemy>& EnemiesPool() const { return _enemiesPool; }
    const std::vector<RouteWayPoints>& EnemyRoutes() const { return _enemyRoutes; }

protected:
    // Takes a creature (switched on) and a route out of their lists, each drawn uniformly; false,
    // and nothing taken, when either list is empty.
    bool DrawCreatureAndRoute(BgEnemy& enemy, RouteWayPoints& route);
    // The trip with one action a point; a route of another length gives both back, the creature off.
    void StartTrip(const BgEnemy& enemy, const RouteWayPoints& route, std::vector<WayPointAction> actions);
    // At the last point: the creature off, it and its route free again.
    WayPointAction BackAction(const BgEnemy& enemy, const RouteWayPoints& route);
    void GiveBack(const BgEnemy& enemy, const RouteWayPoints& route);

    std::vector<BgEnemy> _enemiesPool;
    std::vector<RouteWayPoints> _enemyRoutes;
};

}  // namespace game
