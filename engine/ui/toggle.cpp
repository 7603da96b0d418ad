/*
 * Keeps an on/off state in step with its group, its check graphic and its listeners. Clicks and
 * submits pass through InternalToggle to Set, which changes the state, lets the group settle it,
 * then fades the graphic and notifies. Group registration follows enabling and disabling, while
 * group_ keeps the chosen group in between.
 */
#include "engine/ui/toggle.h"

#include "engine/data/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::Reflect(FieldVisitor& f) {
    Selectable::Reflect(f);
    f("isOn", is_on_);
    f("toggleTransition", toggle_transition_);
    f("graphic", graphic_);
    f("group", group_);
    f("onValueChanged", onValueChanged);
    f.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Leaves the group's list but keeps group_, so OnEnable can join the same group again.
    JoinGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group, true);
    PlayEffect(true);
}

// Leaves the old group and joins the new one while enabled; `set_member` records the new group.
void Toggle::JoinGroup(ToggleGroup* group, bool set_member) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    if (set_member) group_ = group;
    if (group && IsActiveAndEnabled()) group->RegisterToggle(this);
    // Joining a group while on takes its "on" place.
    if (set_member && group && is_on_ && IsActiveAndEnabled() && group->IsActiveAndEnabled()) group->NotifyToggleOn(this);
}

Graphic* Toggle::CheckGraphic() const { return graphic_.Get(); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool on, bool notify) {
    if (is_on_ == on) return;
    // Must change before the group is asked: AnyTogglesOn may not count a toggle that is going
    // off, and the others may only go off once this one is on.
    is_on_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // If this was the last toggle on and the group forbids switching off, it goes back on
        // here, and the effect and event below use that restored value.
        if (is_on_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            is_on_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggle_transition_ == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(is_on_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!is_on_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

}  // namespace engine
