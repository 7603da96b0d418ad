#pragma once
// A small click component of the developer tools: a pointer click on its UI element raises
// `click`. Nothing in the window uses it.
#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"
#include "framework/services/safe_event.h"
#include "services/devtools/hidden_information.h"

namespace QLM {

class HiddenInformation::PointerClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& /*eventData*/) override { click.Invoke(); }
    PointerClickHandler* OnClick(const engine::Action<>& action) {
        click += action;
        return this;
    }

    SafeEvent<> click;
};

}  // namespace QLM
