/*
 * Turns each show or hide request into a scale change, a switch of the frame and blocker objects,
 * and a join or leave of the ordered views. ShowPannel is the entry point: it records the wanted
 * state, stops the running animation and takes either the instant or the animated path. Opening
 * activates the objects before scaling up, while closing scales down first and deactivates them
 * through DeactivateView on completion. The steps are virtual and call each other, so an override
 * of one affects the paths that pass through it.
 */
#include "framework/ui/dialogue_panel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/ui/rect_transform.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/service_container.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/pointer_click_handler.h"

namespace QLM {

void DialoguePanel::Reflect(engine::FieldVisitor& f) {
    f("pannel", pannel);
    f("blocker", blocker);
    f("anim_duration", anim_duration);
    f("contains_external_links", contains_external_links);
    f("disable_on_overlap_view", disable_on_overlap_view);
    f("order_of_view", order_of_view);
    f.Method("TogglePannel", &DialoguePanel::TogglePannel);
    f.Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
    f.Method("ActivateView", &DialoguePanel::ActivateView);
    f.Method("DeactivateView", &DialoguePanel::DeactivateView);
}

// ---- lifecycle ----

void DialoguePanel::Awake() {
    // A missing frame is only logged, since the later steps test `pannel` before using it; the
    // blocker can then still be switched.
    if (!pannel) engine::Debug::LogError(TypeName() + " on '" + GetGameObject()->Name() + "' has no frame (pannel)");
    if (!blocker) {
        engine::Debug::LogError(TypeName() + " on '" + GetGameObject()->Name() + "' has no blocker");
        return;
    }
    blocker_handler = blocker->GetComponent<PointerClickHandler>();
    // An existing click handler is reused, so the blocker gets a new one only when it has none.
    // Without a blocker the handler stays null, which OnEnable and OnDisable check.
    if (!blocker_handler) blocker_handler = blocker->AddComponent<PointerClickHandler>();
}

// Hides at once whatever the scene had active, leaving the frame at scale zero so that the first
// opening grows from nothing.
void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::OnEnable() {
    if (blocker_handler) blocker_handler->click += engine::Action<engine::PointerEventData&>(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnDisable() {
    if (blocker_handler) blocker_handler->click -= engine::Action<engine::PointerEventData&>(this, &DialoguePanel::BlockerClick);
    // Leaving here covers a panel disabled while still shown, which would otherwise stay among the
    // ordered views.
    LeaveViews();
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // When only hidden, `pannelVisible` and the membership in the views are kept, so the panel can
    // come back; the other branch is a real close.
    if (!disable_on_overlap_view)
        ActivatePanelObjects(visible);  // back when uncovered
    else if (!visible)
        ShowPannel(false, true);
}

// ---- the steps ----

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // One frame is added to the animation time: with 0.2 s, a 0.02 s frame and a change at 10 s,
    // clicks count again from 10.22 s.
    timeAllowBlocker = engine::Time::UnscaledTime() + anim_duration + engine::Time::UnscaledDeltaTime();
    if (!IsLive(this)) return;
    // Stopping the old move also drops its completion, so a close interrupted by a new opening
    // cannot deactivate the panel later.
    StopCoroutine(showRoutine);
    if (!use_tween) {
        NoTweenAction(param);
    } else if (param) {
        JoinViews();
        ActivatePanelObjects(true);
        TweenAnimation(true, {});
    } else {
        TweenAnimation(false, engine::Action<>(this, &DialoguePanel::DeactivateView));
    }
}

void DialoguePanel::TweenAnimation(bool show, const engine::Action<>& complete) {
    // With nothing to animate the completion still runs, so a close reaches DeactivateView even
    // without a frame.
    if (!IsLive(this) || !pannel) {
        complete();
        return;
    }
    // The callback holds its own reference to the frame and tests it at each step, so it does not
    // depend on the panel's field.
    engine::Ref<engine::RectTransform> frame = pannel.Get();
    auto scale = std::make_shared<DoSmoothInstruction>(frame->LocalScale(), show ? engine::Vector3::One : engine::Vector3::Zero,
                                                       anim_duration, [frame](engine::Vector3 s) {
                                                           if (frame) frame->SetLocalScale(s);
                                                       });
    scale->SetUnscaleTime(true);
    if (!complete.IsEmpty()) scale->OnComplete(complete);
    showRoutine = StartCoroutine(scale);
}

void DialoguePanel::NoTweenAction(bool show) {
    if (pannel) pannel->SetLocalScale(show ? engine::Vector3::One : engine::Vector3::Zero);
    if (show)
        JoinViews();
    else
        LeaveViews();
    ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    if (pannel) pannel->GetGameObject()->SetActive(param);
    if (blocker) blocker->SetActive(param);
    // Raised on every call, even when the objects already were in that state, so listeners must
    // accept repeats.
    if (OnVisibleChanged) OnVisibleChanged.Invoke(param);
}

void DialoguePanel::ActivateView() {
    JoinViews();
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    LeaveViews();
    ActivatePanelObjects(false);
}

// ---- private ----

void DialoguePanel::BlockerClick(engine::PointerEventData& /*data*/) {
    if (engine::Time::UnscaledTime() < timeAllowBlocker) return;
    OnBlockerClick();
}

void DialoguePanel::JoinViews() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::LeaveViews() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

}  // namespace QLM
