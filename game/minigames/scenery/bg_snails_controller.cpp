/*
 * Sends a snail along a route with one stop, whose length is worked out from its two shell clips.
 */
#include "game/minigames/scenery/bg_snails_controller.h"

#include "engine/tween/tweens.h"
#include "game/data/extensions.h"

namespace game {

void BgSnailsController::CreateRandomBgEnemy() {
    BgEnemy snail;
    RouteWayPoints route;
    if (!DrawCreatureAndRoute(snail, route)) return;
    const WayPointAction hide([snail] {
        engine::Animator* animator = snail.EnemyAnimator();
        const float in = Extensions::Extensions::GetClipLen(animator, kIntoShell);
        const float out = Extensions::Extensions::GetClipLen(animator, kOutOfShell);
        if (animator) animator->Play(kIntoShell);
        engine::Tweens::DelayedCall(in + kInShell, [snail] {
            if (engine::Animator* a = snail.EnemyAnimator()) a->Play(kOutOfShell);
        }).SetLink(snail.EnemyTransform());
        // Covers the whole stop: clips of 0.5 s in and 0.7 s out with 1.5 s inside make 2.7 s, and
        // the way out starts at 2 s.
        return in + out + kInShell;
    });
    StartTrip(snail, route, {WayPointAction(), hide, BackAction(snail, route)});
}

}  // namespace game
