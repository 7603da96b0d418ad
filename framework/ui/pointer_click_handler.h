#pragma once
// A pointer-click component that raises `click` with the pointer data.
#include "engine/ui/pointer_event_data.h"
#include "framework/services/safe_event.h"
#include "framework/ui/pointer_click_base.h"

namespace QLM {

class PointerClickHandler : public PointerClickBase {
public:
    // Subscribes the action and returns this handler, for chaining.
    PointerClickHandler* OnClick(const engine::Action<engine::PointerEventData&>& action);
    void Click(engine::PointerEventData& eventData) override;

    SafeEvent<engine::PointerEventData&> click;
};

}  // namespace QLM
