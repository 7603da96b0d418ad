#pragma once
// Base of components that act on a click of the button on their object: the click reaches
// OnButtonClick. On creation the component hooks the button once (it never unhooks), lets an
// animator of the object run in unscaled time (button animations play during a pause) and, when
// `center_pivot` is set, centres the rect's pivot without moving it.
#include "engine/core/behaviour.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace QLM {

class ButtonClickHandler : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    virtual void OnButtonClick() = 0;

    bool center_pivot = true;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> rectTransform;
};

// The set-up both control bases share: unscaled animator, centred pivot.
void PrepareControlObject(engine::Behaviour& self, bool center_pivot);

}  // namespace QLM
