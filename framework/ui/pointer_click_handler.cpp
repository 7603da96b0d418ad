/*
 * Fans a click that passed the base class's interactable check out to the subscribed actions.
 */
#include "framework/ui/pointer_click_handler.h"

namespace QLM {

PointerClickHandler* PointerClickHandler::OnClick(const engine::Action<engine::PointerEventData&>& action) {
    click += action;
    return this;
}

void PointerClickHandler::Click(engine::PointerEventData& eventData) { click.Invoke(eventData); }

}  // namespace QLM
