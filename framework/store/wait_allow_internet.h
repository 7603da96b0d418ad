#pragma once
// A wait for a routine, stepped once a frame: over once the device has an acceptable network (the
// local network, or mobile data unless Wi-Fi only is asked for). Meanwhile it prompts the player,
// above the fade, once the same state has lasted into a second frame: the Wi-Fi-only question on
// mobile data, the waiting box without any network.
#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/platform/application.h"

namespace QLM {

class WarningPanel;

class WaitAllowInternet : public engine::Enumerator {
public:
    using Condition = std::function<bool()>;

    WaitAllowInternet() = default;
    WaitAllowInternet(Condition isStillWaitReachable, Condition isDisplayDialog)
        : IsStillWaitReachable(std::move(isStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

    // One frame; false once the wait is over.
    bool MoveNext() override;
    // Closes the prompt, when one is shown.
    void HideMessage();
    // The Wi-Fi question's cancel: mobile data is fine after all.
    static void WarningMessageCancel();
    static const char* LangTextWaitNetworcConnection();

    static inline bool isUseWiFiOnly = false;
    // False ends the wait; none waits on.
    Condition IsStillWaitReachable;
    // False keeps the prompt away; none shows it.
    Condition isDisplayDialog;
    bool dialogVisible = false;
    // 255 matches no state, so the first frame always counts as a change.
    int currentReachability = 255;
    engine::Ref<WarningPanel> panel;

private:
    void ShowPrompt(engine::NetworkReachability reachability);
};

}  // namespace QLM
