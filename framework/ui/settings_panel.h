#pragma once
// A dialogue panel that reports its visibility to the settings controls.
#include "framework/ui/dialogue_panel.h"

namespace QLM {

class SettingsPanel : public DialoguePanel {
public:
    // Raised with the new visibility whenever the panel's objects are switched.
    SafeEvent<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace QLM
