#pragma once
// Base of components that act on a pointer click on their UI element. A click reaches Click only
// while the control on the same object (if there is one) is interactable.
#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"

namespace engine {
class Selectable;
}

namespace QLM {

class PointerClickBase : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void Click(engine::PointerEventData& eventData) = 0;

    engine::Ref<engine::Selectable> selectable;
};

}  // namespace QLM
