/*
 * Draws a skeleton and a route, sizes the skeleton to suit the route and sends it off.
 */
#include "game/minigames/scenery/bg_skeleton_controller.h"

#include "engine/core/game_object.h"

namespace game {

void BgSkeletonController::CreateRandomBgEnemy() {
    BgEnemy skeleton;
    RouteWayPoints route;
    if (!DrawCreatureAndRoute(skeleton, route)) return;
    const engine::Transform* first = route.Points().empty() ? nullptr : route.Points().front().Get();
    const bool walk = first && first->GetGameObject()->Name().find(kWalkRoute) != std::string::npos;
    // Set on every trip, because a pooled skeleton may return from a route of the other size, or
    // mirrored with a negative x.
    if (engine::Transform* t = skeleton.EnemyTransform()) t->SetLocalScale(engine::Vector3{1, 1, 1} * (walk ? kWalkScale : kScale));
    StartTrip(skeleton, route,
              {WayPointAction(), WayPointAction(), WayPointAction(), WayPointAction(), BackAction(skeleton, route)});
}

}  // namespace game
