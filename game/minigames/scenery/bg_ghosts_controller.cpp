/*
 * Starts ghost trips from one shared pool, with a laugh and a fright halfway or straight through.
 * Each method draws a pair and passes one action per point, so the length of its action list
 * decides which routes it can use.
 */
#include "game/minigames/scenery/bg_ghosts_controller.h"

#include "audio/audio_controller.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"

namespace game {

void BgGhostsController::Reflect(engine::FieldVisitor& f) {
    BackgroundEnemyController::Reflect(f);
    f.Method("CreateRandomFlyingGhost", &BgGhostsController::CreateRandomFlyingGhost);
}

void BgGhostsController::CreateRandomBgEnemy() {
    BgEnemy ghost;
    RouteWayPoints route;
    if (!DrawCreatureAndRoute(ghost, route)) return;
    const WayPointAction laughAndFright([ghost] {
        QLM::AudioController::PlaySound("ghost_laugh", QLM::StreamGroup::FX, 0.5f, false);
        engine::Tweens::DelayedCall(kFrightAfterLaugh, [ghost] {
            if (engine::Animator* animator = ghost.EnemyAnimator()) animator->Play(kFright);
            QLM::AudioController::PlaySound("fright_ghost", QLM::StreamGroup::FX, 0.6f, false);
        }).SetLink(ghost.EnemyTransform());
        // The returned time is how long the ghost stays at the point: with a fright clip of 1.5 s
        // it is 3.5 s, the 2 s before the fright included.
        return Extensions::Extensions::GetClipLen(ghost.EnemyAnimator(), kFright) + kFrightAfterLaugh;
    });
    // If the draw gave a five-point route, these three actions do not fit it, and StartTrip
    // returns the pair without a trip.
    StartTrip(ghost, route, {WayPointAction(), laughAndFright, BackAction(ghost, route)});
}

void BgGhostsController::CreateRandomFlyingGhost() {
    BgEnemy ghost;
    RouteWayPoints route;
    if (!DrawCreatureAndRoute(ghost, route)) return;
    StartTrip(ghost, route,
              {WayPointAction(), WayPointAction(), WayPointAction(), WayPointAction(), BackAction(ghost, route)});
}

}  // namespace game
