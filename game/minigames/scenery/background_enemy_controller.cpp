/*
 * Lends out creatures and routes from two lists and takes them back. A derived controller draws a
 * pair, builds its actions and calls StartTrip, with BackAction as the last action to return the
 * pair through GiveBack. Absence from the lists is what marks a creature or route as busy, so a
 * drawn pair must come back exactly once.
 */
#include "game/minigames/scenery/background_enemy_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/minigames/scenery/enemy_moving_with_actions.h"

namespace game {

void BackgroundEnemyController::Reflect(engine::FieldVisitor& f) {
    f("_enemiesPool", _enemiesPool);
    f("_enemyRoutes", _enemyRoutes);
    f.Method("CreateRandomBgEnemy", &BackgroundEnemyController::CreateRandomBgEnemy);
}

bool BackgroundEnemyController::DrawCreatureAndRoute(BgEnemy& enemy, RouteWayPoints& route) {
    if (_enemiesPool.empty() || _enemyRoutes.empty()) return false;
    // The result is used as an index, so the range has to exclude its upper end: three creatures
    // give 0, 1 or 2.
    const int creature = engine::Random::Range(0, static_cast<int>(_enemiesPool.size()));
    enemy = _enemiesPool[creature];
    if (engine::Transform* t = enemy.EnemyTransform()) t->GetGameObject()->SetActive(true);
    _enemiesPool.erase(_enemiesPool.begin() + creature);
    const int way = engine::Random::Range(0, static_cast<int>(_enemyRoutes.size()));
    route = _enemyRoutes[way];
    _enemyRoutes.erase(_enemyRoutes.begin() + way);
    return true;
}

void BackgroundEnemyController::StartTrip(const BgEnemy& enemy, const RouteWayPoints& route,
                                          std::vector<WayPointAction> actions) {
    const EnemyMovingWithActions trip(route.Points(), std::move(actions), route.SpeedOnStretchesOfWay(), enemy,
                                      route.SortingLayer(), route.Direction(), route.StartRotationZ());
    // A trip that did not start will not reach its BackAction, so the pair is returned here.
    if (!trip.Started()) GiveBack(enemy, route);
}

WayPointAction BackgroundEnemyController::BackAction(const BgEnemy& enemy, const RouteWayPoints& route) {
    return WayPointAction::FromAction([self = engine::Ref(this), enemy, route] {
        if (self) self->GiveBack(enemy, route);
    });
}

void BackgroundEnemyController::GiveBack(const BgEnemy& enemy, const RouteWayPoints& route) {
    if (engine::Transform* t = enemy.EnemyTransform()) t->GetGameObject()->SetActive(false);
    _enemiesPool.push_back(enemy);
    _enemyRoutes.push_back(route);
}

}  // namespace game
