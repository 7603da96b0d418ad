#include "framework/ui/warning_panel.h"

#include <string>

#include "engine/core/debug.h"

namespace QLM {

WarningPanel* WarningPanel::ShowNoConnection(bool /*layer_above_fade*/, bool /*isOrderedView*/) {
    static WarningPanel empty;
    engine::Debug::LogWarning(std::string("QLM.WarningPanel: Prefab not found to path ") + kTemplatePath);
    return &empty;
}

}  // namespace QLM
