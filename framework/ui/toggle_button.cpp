/*
 * Finds the toggle on its own object in Awake and routes that toggle's changes to the virtual
 * OnValueChanged; SetToggle goes the other way, from a caller to the toggle.
 */
#include "framework/ui/toggle_button.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/ui/button_click_handler.h"

namespace QLM {

void ToggleButton::Reflect(engine::FieldVisitor& f) {
    f("toggle", toggle);
    f("rectTransform", rectTransform);
    f("center_pivot", center_pivot);
    f.Method("SetToggle", &ToggleButton::SetToggle);
}

// A derived class that overrides this must call it, or OnValueChanged is not subscribed here.
void ToggleButton::Awake() {
    toggle = GetComponent<engine::Toggle>();
    rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (toggle)
        toggle->onValueChanged.AddListener(engine::Action<bool>(this, &ToggleButton::OnValueChanged));
    else
        engine::Debug::LogError(TypeName() + " on '" + GetGameObject()->Name() + "' has no toggle to listen to");
    PrepareControlObject(*this, center_pivot);
}

void ToggleButton::SetToggle(bool param) {
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(param);
}

}  // namespace QLM
