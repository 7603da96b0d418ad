/*
 * Requests the fixed state in `pause` instead of toggling, so repeated clicks ask for the same
 * thing.
 */
#include "framework/ui/pause_button.h"

#include "engine/data/reflect.h"
#include "framework/services/pause_manager.h"

namespace QLM {

void PauseButton::Reflect(engine::FieldVisitor& f) {
    ButtonClickHandler::Reflect(f);
    f("pause", pause);
}

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

}  // namespace QLM
