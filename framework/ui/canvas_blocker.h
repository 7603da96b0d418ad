#pragma once
// A click catcher over a canvas: tells whoever listens when it starts and stops blocking, and
// when it is clicked.
#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"
#include "framework/services/safe_event.h"

namespace QLM {

class CanvasBlocker : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Each raised only when it has subscribers.
    static SafeEvent<bool>& OnCanvasLocked();
    static SafeEvent<>& OnClick();
};

}  // namespace QLM
