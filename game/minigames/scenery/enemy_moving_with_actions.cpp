/*
 * Drives one creature along a route as a chain of callbacks: the constructor starts the first
 * stretch, GetToNextPointOfRoute tweens to a point, the tween's end calls Arrive, and Arrive runs
 * the action, then queues the next stretch after the wait. All state sits in one shared Trip,
 * which each callback keeps alive through its own copy of the mover, so the original object may go
 * out of scope while the creature walks.
 */
#include "game/minigames/scenery/enemy_moving_with_actions.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/data/log.h"

namespace game {

EnemyMovingWithActions::EnemyMovingWithActions(std::vector<engine::Ref<engine::Transform>> routePoints,
                                               std::vector<WayPointAction> onPointsActions,
                                               std::vector<float> speedOnStretches, BgEnemy enemy, Layer sortingLayer,
                                               BgEnemyDirection direction, float rotationZ) {
    if (routePoints.size() != onPointsActions.size()) {
        Log::Error(routePoints.size() > onPointsActions.size() ? kMorePoints : kMoreActions);
        return;
    }
    trip_ = std::make_shared<Trip>();
    // The points are copied into the pairs first because the next statement moves the vector away
    // and leaves nothing to read.
    for (size_t i = 0; i < routePoints.size(); ++i)
        trip_->routeActions.emplace_back(routePoints[i], std::move(onPointsActions[i]));
    trip_->route = std::move(routePoints);
    trip_->speeds = std::move(speedOnStretches);
    trip_->enemy = enemy;
    engine::Transform* creature = enemy.EnemyTransform();
    // trip_ is set by now, so Started() is true even when this return leaves the creature where it
    // was.
    if (!creature || trip_->route.empty() || !trip_->route.front()) return;
    BgEnemy::SetBgEnemySortingLayer(creature, LayerName(sortingLayer));
    BgEnemy::SetTransformDirection(creature, direction);
    creature->SetLocalEulerAngles({0, 0, rotationZ});
    creature->SetPosition(trip_->route.front()->Position());
    if (trip_->route.size() > 1) GetToNextPointOfRoute(trip_->route[1].Get(), trip_->route, trip_->speeds, enemy);
}

// `route` has to hold the same points as trip_->route, since the index found here is used by
// Arrive on the trip's own list. The lookup is by transform and takes the first match, so the
// points need to be distinct.
void EnemyMovingWithActions::GetToNextPointOfRoute(engine::Transform* point,
                                                   const std::vector<engine::Ref<engine::Transform>>& route,
                                                   const std::vector<float>& speedOnStretches,
                                                   const BgEnemy& enemy) const {
    engine::Transform* creature = enemy.EnemyTransform();
    auto at = std::find(route.begin(), route.end(), point);
    if (!creature || !point || at == route.end() || at == route.begin()) return;
    // Stretch k - 1 leads to point k: walking to point 2 reads speedOnStretches[1]. A missing
    // entry counts as speed 0 and ends the trip below, which also keeps the division from getting
    // a zero.
    const size_t k = static_cast<size_t>(at - route.begin());
    const float speed = k - 1 < speedOnStretches.size() ? speedOnStretches[k - 1] : 0;
    if (speed <= 0) {
        engine::Debug::LogError("EnemyMovingWithActions: no speed for stretch " + std::to_string(k - 1) + " of \"" +
                                creature->GetGameObject()->Name() + "\"'s route; the trip ends");
        return;
    }
    // Measured from where the creature stands now: 6 units at speed 2 take 3 seconds.
    const float seconds = engine::Vector3::Distance(creature->Position(), point->Position()) / speed;
    engine::Tweens::Move(creature, point->Position(), seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(creature)
        .OnComplete([self = *this, k] { self.Arrive(k); });
}

void EnemyMovingWithActions::Arrive(size_t index) const {
    engine::Transform* point = trip_->route[index].Get();
    auto action = std::find_if(trip_->routeActions.begin(), trip_->routeActions.end(),
                               [point](const auto& entry) { return entry.first == point; });
    if (!point || action == trip_->routeActions.end()) {
        Log::Error(kNoKey);
        return;
    }
    // Runs before the check for the last point, so the final action is carried out too and just
    // its wait goes unused.
    const float wait = action->second.CheckAndDo();
    if (index + 1 >= trip_->route.size()) return;
    engine::Transform* creature = trip_->enemy.EnemyTransform();
    engine::Tweens::DelayedCall(wait, [self = *this, index] {
        self.GetToNextPointOfRoute(self.trip_->route[index + 1].Get(), self.trip_->route, self.trip_->speeds,
                                   self.trip_->enemy);
    }).SetLink(creature);
}

}  // namespace game
