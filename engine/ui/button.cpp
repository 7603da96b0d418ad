/*
 * Pointer clicks, submits and the reflected Press method share one check of the button's state
 * before the event goes out.
 */
#include "engine/ui/button.h"

#include "engine/data/reflect.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

void Button::Reflect(FieldVisitor& f) {
    Selectable::Reflect(f);
    f("onClick", onClick);
    f.Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    // Clicks of the other buttons are ignored.
    if (data.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
