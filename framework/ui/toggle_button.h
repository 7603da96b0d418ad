#pragma once
// Base of components that act on the changes of the toggle on their object: each change reaches
// OnValueChanged. The set-up is the button base's (unscaled animator, centred pivot).
#include "engine/core/behaviour.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

namespace QLM {

class ToggleButton : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    virtual void OnValueChanged(bool val) = 0;

    // Sets the toggle; its listeners (this component too) are told of a change.
    void SetToggle(bool param);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::RectTransform> rectTransform;
    bool center_pivot = true;
};

}  // namespace QLM
