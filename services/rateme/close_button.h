#pragma once
// The close button of the rate-me panel: closes the dialogue through the module once the module
// listens (it has been used); before that it leaves for the settings' first scene.
#include "framework/services/safe_event.h"
#include "framework/ui/button_click_handler.h"

namespace RateMePlugin {

class CloseButton : public QLM::ButtonClickHandler {
public:
    static QLM::SafeEvent<>& OnClose();

    void OnButtonClick() override;
};

}  // namespace RateMePlugin
