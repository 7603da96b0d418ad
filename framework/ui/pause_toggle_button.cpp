/*
 * Turns a button click into a single PauseManager toggle call.
 */
#include "framework/ui/pause_toggle_button.h"

#include "framework/services/pause_manager.h"

namespace QLM {

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace QLM
