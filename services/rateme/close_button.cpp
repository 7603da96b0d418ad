/*
 * Keeps the close event in a function-local static, so listeners can subscribe before a button
 * exists; a click takes exactly one of two paths.
 */
#include "services/rateme/close_button.h"

#include "framework/scenes/scene_loader_base.h"

namespace RateMePlugin {

QLM::SafeEvent<>& CloseButton::OnClose() {
    static QLM::SafeEvent<> event;
    return event;
}

void CloseButton::OnButtonClick() {
    if (OnClose().Count() > 0) {
        OnClose().Invoke();
        return;
    }
    QLM::SceneLoaderBase::SwitchToScene(QLM::SceneLoaderBase::first_scene());
}

}  // namespace RateMePlugin
