#pragma once
// The engine's application pause, focus and quit callbacks as three framework events. On quit the
// preference store is saved, whether or not anybody listens.
#include "framework/services/agent_object.h"
#include "framework/services/event_property.h"
#include "framework/services/safe_event.h"

namespace QLM {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
    static SafeEvent<bool>& PauseEvent();
    static SafeEvent<bool>& FocusEvent();
    static SafeEvent<>& QuitEvent();

public:
    static void CheckAgent() { AgentObject<ApplicationEventAgent>::CheckAgent(); }

    // Subscribing makes sure the agent exists; unsubscribing does not create it.
    static constexpr EventProperty<bool> OnPause{&PauseEvent, &CheckAgent};  // argument: paused
    static constexpr EventProperty<bool> OnFocus{&FocusEvent, &CheckAgent};  // argument: focused
    static constexpr EventProperty<> OnQuit{&QuitEvent, &CheckAgent};
    // The three events without subscribers (between tests).
    static void ResetStatics();

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace QLM
