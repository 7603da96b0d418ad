#pragma once
// Keeps at most one of its toggles on. Unless switching off is allowed, one stays on: clicking the
// toggle that is on leaves it on.
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    void Start() override;
    void OnEnable() override;

    bool AllowSwitchOff() const { return allow_switch_off_; }
    void SetAllowSwitchOff(bool on) { allow_switch_off_ = on; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches the others off; called by a toggle of the group that went on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // At most one on, and one when switching off is not allowed.
    void EnsureValidState();
    std::vector<Toggle*> Toggles() const;

private:
    bool allow_switch_off_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
