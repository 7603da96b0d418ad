/*
 * Holds references to the registered toggles and enforces the group's rule by calling their
 * setters, which call back into AnyTogglesOn and NotifyToggleOn. Loops that switch toggles run
 * over the copy made by Toggles, so listeners that register or unregister toggles do not disturb
 * them. Registration order decides which toggle wins.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/data/reflect.h"
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Reflect(FieldVisitor& f) { f("allowSwitchOff", allow_switch_off_); }

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() {
    // Before the first start this is left to Start.
    if (HasStarted()) EnsureValidState();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also clears out references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Toggles that are already off return early from Set, so their listeners hear nothing.
    for (Toggle* t : Toggles()) {
        if (t == toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allow_switch_off_;
    // Without this the last toggle on would switch itself back on in Toggle::Set.
    allow_switch_off_ = true;
    for (Toggle* t : Toggles()) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allow_switch_off_ = old;
}

void ToggleGroup::EnsureValidState() {
    auto toggles = Toggles();
    if (!allow_switch_off_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(toggles.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // Several can be on after loading, since Reflect writes the state directly; the earliest
        // registered one stays on.
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

}  // namespace engine
