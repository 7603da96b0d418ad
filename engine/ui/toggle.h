#pragma once
// An on/off control. A click flips it (while interactable); `onValueChanged` reports the new
// state. In a toggle group switching one on switches the others off. The check-mark graphic is
// shown while on.
#include "engine/data/enum_info.h"
#include "engine/ui/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsOn() const { return is_on_; }
    // Listeners are told when the state changes.
    void SetIsOn(bool on) { Set(on, true); }
    // The same, without telling anyone (a toggle set up from saved state).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return toggle_transition_; }
    void SetToggleTransition(ToggleTransition t) { toggle_transition_ = t; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    SceneEvent<bool> onValueChanged;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* group, bool set_member);

    bool is_on_ = false;
    ToggleTransition toggle_transition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

template <>
struct EnumInfo<Toggle::ToggleTransition> {
    static constexpr EnumEntry<Toggle::ToggleTransition> entries[] = {{Toggle::ToggleTransition::None, "None"},
                                                                      {Toggle::ToggleTransition::Fade, "Fade"}};
};

}  // namespace engine
