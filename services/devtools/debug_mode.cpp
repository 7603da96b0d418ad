/*
 * Hooks the click of a button on its own object to a write of one integer preference; with no
 * button there, it logs an error and stays inert.
 */
#include "services/devtools/debug_mode.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/ui/button.h"

namespace QLM {

void DebugMOde::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("DebugMOde on '" + GetGameObject()->Name() + "' has no button to listen to");
        return;
    }
    button->onClick.AddListener(engine::Action<>(this, &DebugMOde::OnClick));
}

void DebugMOde::OnClick() { engine::Prefs::SetInt(kPrefKey, isDebug ? 0 : 1); }

}  // namespace QLM
