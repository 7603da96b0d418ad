/*
 * Turns pointer, selection and interactability changes into one visible state for a control. The
 * event handlers record what happened in three flags (pointer inside, pointer down, selected),
 * CurrentSelectionState reduces these and the interactable checks to a single state, and
 * DoStateTransition shows it as a tint, a sprite or an animator trigger. A handler must therefore
 * update its flag before it calls EvaluateAndTransition. Changes made by events fade, while
 * enabling, disabling and changes to the look apply at once.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

void ColorBlock::Reflect(FieldVisitor& f) {
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("selectedColor", selectedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
}

void SpriteState::Reflect(FieldVisitor& f) {
    f("highlightedSprite", highlightedSprite);
    f("pressedSprite", pressedSprite);
    f("selectedSprite", selectedSprite);
    f("disabledSprite", disabledSprite);
}

void AnimationTriggers::Reflect(FieldVisitor& f) {
    f("normalTrigger", normalTrigger);
    f("highlightedTrigger", highlightedTrigger);
    f("pressedTrigger", pressedTrigger);
    f("selectedTrigger", selectedTrigger);
    f("disabledTrigger", disabledTrigger);
}

// The strings are the names the fields go by in reflected data, so renaming one detaches data
// stored under the old name. The three pointer and selection flags are left out because they only
// describe the running session.
void Selectable::Reflect(FieldVisitor& f) {
    f("interactable", interactable_);
    f("transition", transition_);
    f("targetGraphic", target_graphic_);
    f("colors", colors_);
    f("spriteState", sprite_state_);
    f("animationTriggers", triggers_);
    f.Method("SetInteractable", &Selectable::SetInteractable);
    f.Method("Select", &Selectable::Select);
}

// A graphic assigned beforehand wins; the one on this object is only the fallback.
void Selectable::Awake() {
    if (!target_graphic_) target_graphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // OnDisable clears the selection flag, so it is recovered here when the event system still has
    // this object selected. Without this the control would come back looking unselected.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject()) has_selection_ = true;
    EvaluateAndTransition(true);
}

// A disabled control may miss the exit, up or deselect that would clear its flags, so they are
// dropped here. DoStateTransition is called directly because EvaluateAndTransition does nothing
// for a behaviour that is not active and enabled.
void Selectable::OnDisable() {
    pointer_inside_ = pointer_down_ = has_selection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A control that can't be used must not stay selected. The switch is already off at this
    // point, so a handler that runs during the deselection sees the control as Disabled.
    if (!on) {
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(GetGameObject()); }

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // A selection change that is still in progress is not interrupted; the request is dropped, not
    // queued.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const { return target_graphic_.Get(); }

// The new graphic has not shown the current state yet, so it gets it at once instead of fading in
// from its old look.
void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_graphic_ = graphic;
    EvaluateAndTransition(true);
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    sprite_state_ = state;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransition(true);
}

// The order of the checks is the priority. A selected control that is hovered and held is Pressed;
// on release it becomes Selected, not Highlighted, because selection outranks hovering. Disabled
// outranks them all, yet the flags stay as they are and count again once interaction is allowed.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointer_down_) return SelectionState::Pressed;
    if (has_selection_) return SelectionState::Selected;
    if (pointer_inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Interactability is worked out on demand and not stored, so a change in a group only shows once
// the state is evaluated again.
void Selectable::OnCanvasGroupChanged() { EvaluateAndTransition(); }

void Selectable::EvaluateAndTransition(bool instant) {
    // The flags may change while the control is inactive; OnEnable shows the result later.
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(TargetGraphic());
        if (!image) return;
        // Normal has no sprite of its own: it passes null, as does a state whose sprite is not
        // set, and that removes the override left by the previous state.
        Sprite* swap = nullptr;
        switch (state) {
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: swap = sprite_state_.highlightedSprite.Get(); break;
            case SelectionState::Pressed: swap = sprite_state_.pressedSprite.Get(); break;
            case SelectionState::Selected: swap = sprite_state_.selectedSprite.Get(); break;
            case SelectionState::Disabled: swap = sprite_state_.disabledSprite.Get(); break;
        }
        image->SetOverrideSprite(swap);
        return;
    }
    if (transition_ == Transition::Animation) {
        auto* animator = GetComponent<Animator>();
        AnimatorController* controller = animator ? animator->RuntimeAnimatorController() : nullptr;
        if (!animator || !animator->IsActiveAndEnabled() || !controller) return;
        // Only the triggers the controller has: the others would only be warned about.
        auto has = [controller](const std::string& name) { return controller->FindParameter(name) >= 0; };
        const std::string* trigger = &triggers_.normalTrigger;
        switch (state) {
            case SelectionState::Normal: break;
            case SelectionState::Highlighted: trigger = &triggers_.highlightedTrigger; break;
            case SelectionState::Pressed: trigger = &triggers_.pressedTrigger; break;
            case SelectionState::Selected: trigger = &triggers_.selectedTrigger; break;
            case SelectionState::Disabled: trigger = &triggers_.disabledTrigger; break;
        }
        // A trigger stays set until a transition consumes it. Clearing all five first keeps an
        // earlier state, such as a brief Highlighted, from firing after the newer one.
        for (const std::string* t : {&triggers_.normalTrigger, &triggers_.highlightedTrigger, &triggers_.pressedTrigger,
                                     &triggers_.selectedTrigger, &triggers_.disabledTrigger})
            if (has(*t)) animator->ResetTrigger(*t);
        if (has(*trigger)) animator->SetTrigger(*trigger);
        return;
    }
    // With Transition::None the graphic is left untouched.
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    Color tint = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
    }
    // The multiplier scales the chosen colour: 2 turns a channel of 0.4 into 0.8. By default the
    // fade takes 0.1 seconds, and an instant change passes 0.
    g->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    // Only an interactable control takes the selection, but the press is recorded either way. If
    // interaction is switched on while the button is still held, the control goes straight to
    // Pressed.
    if (IsInteractable() && data.eventSystem) data.eventSystem->SetSelectedGameObject(GetGameObject(), data);
    pointer_down_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Matches the filter in OnPointerDown, so releasing another button doesn't end a left press.
    if (data.button != PointerEventData::InputButton::Left) return;
    pointer_down_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointer_inside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointer_inside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    has_selection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    has_selection_ = false;
    EvaluateAndTransition();
}

}  // namespace engine
