/*
 * Passes the engine's callbacks on to events held in function-local statics, so subscriptions do
 * not depend on an agent instance and each event is built on first use.
 */
#include "framework/services/application_event_agent.h"

#include "engine/data/prefs.h"

namespace QLM {

SafeEvent<bool>& ApplicationEventAgent::PauseEvent() {
    static SafeEvent<bool> applicationPause;
    return applicationPause;
}

SafeEvent<bool>& ApplicationEventAgent::FocusEvent() {
    static SafeEvent<bool> applicationFocus;
    return applicationFocus;
}

SafeEvent<>& ApplicationEventAgent::QuitEvent() {
    static SafeEvent<> applicationQuit;
    return applicationQuit;
}

void ApplicationEventAgent::ResetStatics() {
    PauseEvent().Clear();
    FocusEvent().Clear();
    QuitEvent().Clear();
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    if (PauseEvent()) PauseEvent().Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    if (FocusEvent()) FocusEvent().Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    if (QuitEvent()) QuitEvent().Invoke();
    // Saved after the handlers have run, so that preferences they change on quit are stored too.
    engine::Prefs::Save();
}

}  // namespace QLM
