/*
 * Keeps two places for one UI rect, where it stood at start and a point to the left of it, and
 * tweens between them. Start records both, and the slides and the reset in OnEnable work from
 * those values. The two press handlers below are independent of the slider and just pass a press
 * on to a scene event.
 */
#include "game/navigation/ui_money_indicator_controller.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/data/kivra_extension.h"

namespace game {

using engine::Tweens;

void UIMoneyIndicatorController::Start() {
    engine::RectTransform* rect = _rectMoneyIndicator.Get();
    if (rect) {
        _startLocalPosition = rect->LocalPosition();
        // The hidden place is relative to wherever the scene put the rect: a start x of 120 gives
        // -280.
        _endLocalPosition = *_startLocalPosition - engine::Vector3(kSlide, 0, 0);
    }
    if (engine::ParticleSystem* particles = ParticleBack.Get()) {
        particles->GetGameObject()->SetActive(false);
        if (engine::GameObject* back = buttonBack.Get()) particles->GetTransform()->SetPosition(back->GetTransform()->Position());
    }
}

// An empty start place means Start has not run yet, so the rect is left alone. On later enables it
// jumps straight back to the shown place, without a tween.
void UIMoneyIndicatorController::OnEnable() {
    if (engine::RectTransform* rect = _rectMoneyIndicator.Get(); rect && _startLocalPosition)
        rect->SetLocalPosition(*_startLocalPosition);
}

void UIMoneyIndicatorController::Show() {
    if (engine::RectTransform* rect = _rectMoneyIndicator.Get(); rect && _startLocalPosition)
        Tweens::LocalMove(rect, *_startLocalPosition, kSlideSeconds).SetLink(this);
}

void UIMoneyIndicatorController::Hide() {
    if (engine::RectTransform* rect = _rectMoneyIndicator.Get())
        Tweens::LocalMove(rect, _endLocalPosition, kSlideSeconds).SetLink(this);
}

void UIMoneyIndicatorController::BackButtonAnimation() {
    if (engine::GameObject* back = buttonBack.Get())
        Kivra::Extension::Extension::ScaleAnimation(back->GetTransform(), kPulseSeconds).SetLink(this);
}

// ---- press handlers ----

void CustomButton::Start() { defScale = GetTransform()->LocalScale(); }

void CustomButton::OnMouseDown() {
    engine::Debug::Log("Custom Button click");
    // Either kind of listener is enough to raise the event; with both counts at zero the press is
    // only logged.
    if (clickEvent.ListenerCount() > 0 || clickEvent.GetPersistentEventCount() > 0) clickEvent.Invoke();
}

void ColliderClickHandler::Start() {
    // A collider of another shape already on the object is kept.
    if (!GetComponent<engine::Collider2D>()) GetGameObject()->AddComponent<engine::CircleCollider2D>();
}

void ColliderClickHandler::OnMouseDown() {
    if (OnMouseDownEvent.ListenerCount() > 0 || OnMouseDownEvent.GetPersistentEventCount() > 0)
        OnMouseDownEvent.Invoke();
}

}  // namespace game
