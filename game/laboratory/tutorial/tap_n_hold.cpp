/*
 * Presses the hand down at a point and holds it there for a timer whose length is chosen per
 * gesture, not taken from a clip.
 */
#include "game/laboratory/tutorial/tap_n_hold.h"

#include "engine/core/debug.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

TapNHold::TapNHold(const engine::Vector3& tap_position, float hold_duration) : tapPosition(tap_position) {
    // Only negative values are replaced; 0 stays 0.
    duration = hold_duration < 0 ? FingerUtils::INFINITY_DURATION : hold_duration;
    // Without this the hand would stay in the idle clip after the first loop. The hand is looked
    // up on each run because it may be gone by then.
    onStepCompleteCallbacks.push_back([this] {
        if (QLM_Tutorials::Finger* hand = Hand())
            hand->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
    });
}

TapNHold::TapNHold(engine::Transform* target, float hold_duration) : TapNHold(PositionOf(target), hold_duration) {}

void TapNHold::DefineAnimation() {
    Hand()->SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
    // The parent was stored by Follow in SetParent; CreateTweens sets the position after this.
    if (engine::Transform* p = parent.Get()) HandTransform()->SetParent(p, true);
}

void TapNHold::CreateTweens() {
    HandTransform()->SetPosition(tapPosition);
    engine::Debug::Log("TapNHold duration " + std::to_string(duration));
    AdoptTimer(duration);
}

TapNHold& TapNHold::SetParent(engine::Transform* value) {
    Follow(value);
    return *this;
}

}  // namespace game
