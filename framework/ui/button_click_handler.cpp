/*
 * Routes a button's click to the virtual OnButtonClick and applies the set-up shared by control
 * components. Awake fills both references from its own object, replacing any values they held, so
 * a derived class that overrides Awake must call this one to receive clicks.
 */
#include "framework/ui/button_click_handler.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/rect_transform_utils.h"

namespace QLM {

void PrepareControlObject(engine::Behaviour& self, bool center_pivot) {
    if (auto* animator = self.GetComponent<engine::Animator>()) animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // On an object without a rect transform the cast gives null, and CenterPivot receives that
    // null.
    if (center_pivot) RectTransformUtils::CenterPivot(dynamic_cast<engine::RectTransform*>(self.GetTransform()));
}

void ButtonClickHandler::Reflect(engine::FieldVisitor& f) {
    f("center_pivot", center_pivot);
    f("button", button);
    f("rectTransform", rectTransform);
}

void ButtonClickHandler::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    button = GetComponent<engine::Button>();
    // A missing button is only logged; the set-up below still runs.
    if (button)
        button->onClick.AddListener(engine::Action<>(this, &ButtonClickHandler::OnButtonClick));
    else
        engine::Debug::LogError(TypeName() + " on '" + GetGameObject()->Name() + "' has no button to listen to");
    PrepareControlObject(*this, center_pivot);
}

}  // namespace QLM
