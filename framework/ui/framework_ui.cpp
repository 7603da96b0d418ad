/*
 * Binds each UI component type to a fixed text name in the engine's type registry. One function
 * does it all behind a once-only flag, so several start-up paths may call it. The includes supply
 * the full definition of each registered type, so a new component needs both its header and its
 * own line in the list.
 */
#include "framework/ui/framework_ui.h"

#include "engine/core/type_registry.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/destroy_with_delay.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/orientation_monitor.h"
#include "framework/ui/pause_button.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/pause_toggle_button.h"
#include "framework/ui/pointer_click_handler.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/safe_area_alignment.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/service_message.h"
#include "framework/ui/settings_panel.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "framework/ui/warning_panel.h"

namespace QLM {

void RegisterFrameworkUi() {
    static bool registered = false;
    // The flag is set before the first registration, so even a call made while the list is being
    // worked through returns at once.
    if (registered) return;
    registered = true;
    // The names are literals, not derived from the C++ types: renaming a class leaves its
    // registered name as it was, and changing a literal changes the name under which the type is
    // found.
    engine::TypeRegistry::Register<PointerClickHandler>("PointerClickHandler");
    engine::TypeRegistry::Register<CanvasBlocker>("CanvasBlocker");
    engine::TypeRegistry::Register<EndlessRotation>("EndlessRotation");
    engine::TypeRegistry::Register<DestroyWithDelay>("DestroyWithDelay");
    // The nested type is registered under a dotted name, not the C++ `::` form. CanvasConstructor
    // itself is no component and has no entry.
    engine::TypeRegistry::Register<CanvasConstructor::ChangeToggle>("CanvasConstructor.ChangeToggle");
    engine::TypeRegistry::Register<WarningPanel>("WarningPanel");
    engine::TypeRegistry::Register<ServiceMessage>("ServiceMessage");
    engine::TypeRegistry::Register<DialoguePanel>("DialoguePanel");
    // Derived panels get entries of their own beside DialoguePanel, since registering the base
    // does not name its subclasses.
    engine::TypeRegistry::Register<PausePanel>("PausePanel");
    engine::TypeRegistry::Register<SettingsPanel>("SettingsPanel");
    engine::TypeRegistry::Register<PauseButton>("PauseButton");
    engine::TypeRegistry::Register<PauseToggleButton>("PauseToggleButton");
    engine::TypeRegistry::Register<QuitMenu>("QuitMenu");
    engine::TypeRegistry::Register<Alignment>("Alignment");
    engine::TypeRegistry::Register<SafeAreaAlignment>("SafeAreaAlignment");
    engine::TypeRegistry::Register<SafeAreaContainer>("SafeAreaContainer");
    engine::TypeRegistry::Register<SmartAspectRatio>("SmartAspectRatio");
    engine::TypeRegistry::Register<OrientationMonitor>("OrientationMonitor");
    engine::TypeRegistry::Register<QualitySettingsMenu>("QualitySettingsMenu");
}

}  // namespace QLM
