/*
 * Plays a looping hand clip chosen by the zoom type at one fixed point; a target's position is
 * read once, in the constructor, so the hand does not follow a target that moves later.
 */
#include "game/laboratory/tutorial/zoom.h"

#include "engine/core/debug.h"

namespace game {

using QLM_Tutorials::FingerUtils;
using QLM_Tutorials::PositionOf;

Zoom::Zoom(const engine::Vector3& tap_position, ZoomType type_) : tapPosition(tap_position), type(type_) {}

Zoom::Zoom(engine::Transform* target, ZoomType type_) : Zoom(PositionOf(target), type_) {}

void Zoom::DefineAnimation() { Hand()->SetAnimation("Zoom_" + engine::EnumName(type), "", true); }

void Zoom::CreateTweens() {
    HandTransform()->SetPosition(tapPosition);
    onStepCompleteCallbacks.push_back([] { engine::Debug::Log(kStepComplete); });
    AdoptTimer(FingerUtils::ZOOM_ANIM_LENGTH);
}

Zoom& Zoom::SetParent(engine::Transform* value) {
    BecomeChild(value);
    return *this;
}

}  // namespace game
