/*
 * Enters the six developer components in the type registry under fixed string names, guarded by a
 * flag that lasts as long as the process.
 */
#include "services/devtools/devtools_module.h"

#include "engine/core/type_registry.h"
#include "services/devtools/debug_mode.h"
#include "services/devtools/delete_player_prefs_after_start.h"
#include "services/devtools/hidden_information.h"
#include "services/devtools/pc_helper.h"
#include "services/devtools/pointer_click_handler.h"
#include "services/devtools/test_helper.h"

namespace QLM {

void RegisterDevtoolsModule() {
    static bool registered = false;
    if (registered) return;
    // Raised before the first registration, so even a nested call would return at once.
    registered = true;
    engine::TypeRegistry::Register<HiddenInformation>("HiddenInformation");
    // A nested type's registered name joins the outer and inner names with a dot.
    engine::TypeRegistry::Register<HiddenInformation::PointerClickHandler>("HiddenInformation.PointerClickHandler");
    engine::TypeRegistry::Register<HiddenInformation::TestHelper>("HiddenInformation.TestHelper");
    engine::TypeRegistry::Register<DebugMOde>("DebugMOde");
    engine::TypeRegistry::Register<DeletePlayerPrefsAfterStart>("DeletePlayerPrefsAfterStart");
    engine::TypeRegistry::Register<PCHelper>("PCHelper");
}

}  // namespace QLM
