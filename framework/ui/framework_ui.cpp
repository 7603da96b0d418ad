#include "framework/ui/framework_ui.h"

#include "engine/core/type_registry.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/destroy_with_delay.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click_handler.h"

namespace QLM {

void RegisterFrameworkUi() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<PointerClickHandler>("PointerClickHandler");
    engine::TypeRegistry::Register<CanvasBlocker>("CanvasBlocker");
    engine::TypeRegistry::Register<EndlessRotation>("EndlessRotation");
    engine::TypeRegistry::Register<DestroyWithDelay>("DestroyWithDelay");
    engine::TypeRegistry::Register<CanvasConstructor::ChangeToggle>("CanvasConstructor.ChangeToggle");
}

}  // namespace QLM
