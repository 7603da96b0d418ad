#pragma once
// A button that pauses the game (`pause` on) or resumes it, as the player's request.
#include "framework/ui/button_click_handler.h"

namespace QLM {

class PauseButton : public ButtonClickHandler {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnButtonClick() override;

    bool pause = false;
};

}  // namespace QLM
