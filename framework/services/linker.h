#pragma once
// The game-side names of framework components ("Linker.<Name>") that the game's scenes and
// templates refer to. Each adds nothing to its base; the two settings records are aliases, as
// records are not components. "Linker.LanguageTextKey" and "Linker.SlidingPanel" belong to
// localization, which registers them.
#include "framework/services/linker_warning.h"
#include "framework/services/service_fade.h"
#include "framework/settings/editor_qlm_settings_data.h"
#include "framework/settings/qlm_settings_data.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/pointer_click_handler.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/service_message.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "framework/ui/warning_panel.h"

namespace QLM::Linker {

class Alignment : public QLM::Alignment {
    LinkerWarning lw;
};
class CanvasBlocker : public QLM::CanvasBlocker {
    LinkerWarning lw;
};
class DialoguePanel : public QLM::DialoguePanel {
    LinkerWarning lw;
};
class PausePanel : public QLM::PausePanel {
    LinkerWarning lw;
};
class PointerClickHandler : public QLM::PointerClickHandler {
    LinkerWarning lw;
};
class QuitMenu : public QLM::QuitMenu {
    LinkerWarning lw;
};
class ServiceFade : public QLM::ServiceFade {
    LinkerWarning lw;
};
class ServiceMessage : public QLM::ServiceMessage {
    LinkerWarning lw;
};
class SettingsPanel : public QLM::DialoguePanel {
    LinkerWarning lw;
};
class SmartAspectRatio : public QLM::SmartAspectRatio {
    LinkerWarning lw;
};
class WarningPanel : public QLM::WarningPanel {
    LinkerWarning lw;
};

using EditorQLMSettingsData = QLM::EditorQLMSettingsData;
using ProjectSettingsContainer = QLM::QLMSettingsData;

// Registers the component names.
void RegisterLinkers();

}  // namespace QLM::Linker
