/*
 * Turns the component's enable, disable and click callbacks into two static events shared by all
 * blockers, so the event itself does not tell a listener which blocker raised it.
 */
#include "framework/ui/canvas_blocker.h"

namespace QLM {

SafeEvent<bool>& CanvasBlocker::OnCanvasLocked() {
    // Created on first use and never deleted, so it stays valid for code that runs during static
    // destruction.
    static auto* event = new SafeEvent<bool>();
    return *event;
}

SafeEvent<>& CanvasBlocker::OnClick() {
    static auto* event = new SafeEvent<>();
    return *event;
}

void CanvasBlocker::OnEnable() {
    if (OnCanvasLocked()) OnCanvasLocked().Invoke(true);
}

void CanvasBlocker::OnDisable() {
    if (OnCanvasLocked()) OnCanvasLocked().Invoke(false);
}

void CanvasBlocker::OnPointerClick(engine::PointerEventData&) {
    if (OnClick()) OnClick().Invoke();
}

}  // namespace QLM
