#pragma once
// A button that flips the pause, as the player's request.
#include "framework/ui/button_click_handler.h"

namespace QLM {

class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

}  // namespace QLM
