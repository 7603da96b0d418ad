#include "framework/ui/pointer_click_base.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/selectable.h"

namespace QLM {

void PointerClickBase::Reflect(engine::FieldVisitor& f) { f("selectable", selectable); }

void PointerClickBase::Awake() { selectable = GetComponent<engine::Selectable>(); }

void PointerClickBase::OnPointerClick(engine::PointerEventData& eventData) {
    // A control that was set but is gone counts as none.
    engine::Selectable* control = selectable.Get();
    if (control && !control->IsInteractable()) return;
    Click(eventData);
}

}  // namespace QLM
