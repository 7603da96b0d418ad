/*
 * Loops the wipe clip with the hand at one position, while a timer tween counts the loops.
 */
#include "game/laboratory/tutorial/wipe.h"

namespace game {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Wipe::Wipe(const engine::Vector3& position) : cleanPosition(position) {}

Wipe::Wipe(engine::Transform* target) : Wipe(PositionOf(target)) {}

void Wipe::DefineAnimation() { Hand()->SetAnimation(FingerAnimations::Wipe, FingerAnimations::None, true); }

void Wipe::CreateTweens() {
    HandTransform()->SetPosition(cleanPosition);
    AdoptTimer(FingerUtils::WIPE_ANIM_LENGTH);
}

Wipe& Wipe::SetParent(engine::Transform* value) {
    // The parent's position overrides cleanPosition from the first update on; a null parent leaves
    // the hand where it is.
    Follow(value);
    return *this;
}

}  // namespace game
