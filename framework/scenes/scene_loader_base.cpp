/*
 * Keeps one slot for the running transition and routes the scene-change requests through it. The
 * switching methods build a handler and pass it to ApplyTransition, which stores it only when the
 * slot is free and the handler is valid. From then on the target queries and SetTargetScene work
 * on the stored handler, until CompleteTransition empties the slot. The slot and the start scene
 * share one static state, which Reset replaces as a whole.
 */
#include "framework/scenes/scene_loader_base.h"

#include <algorithm>
#include <cctype>

#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "framework/scenes/simulation_transition_handler.h"
#include "framework/scenes/transition_handler_main.h"
#include "framework/scenes/transition_via_empty.h"
#include "framework/services/awake_static.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {

namespace {

struct State {
    SceneLoaderBase::Handler transition_handler;
    std::string start_scene;  // empty: the settings' first scene
};

// Built on the first call, so the state exists whenever it is asked for, even during static
// initialization.
State& S() {
    static State state;
    return state;
}

}  // namespace

SafeEvent<>& SceneLoaderBase::ScreenObscuredEvent() {
    static SafeEvent<> screenObscured;
    return screenObscured;
}

SafeEvent<float>& SceneLoaderBase::LoadProgressEvent() {
    static SafeEvent<float> loadProgress;
    return loadProgress;
}

void SceneLoaderBase::Reset() {
    S() = State{};
    ScreenObscuredEvent().Clear();
    LoadProgressEvent().Clear();
    ResetOffers();
    ClearLoadables();
}

// ---- switching ----

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target, float fade_duration) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target, fade_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target, float fade_duration,
                                                        engine::LoadSceneMode /*mode*/) {
    return SwitchToScene(target, fade_duration);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target, TransitionMethod method,
                                                        float fade_duration, engine::LoadSceneMode mode) {
    // Default is resolved before the test for None, so a None that comes from the settings also
    // cuts the fade. For example, Default with a duration of 2 and None in the settings switches
    // with a duration of 0.
    if (method == TransitionMethod::Default) method = QLMSettings::Settings().transition_method;
    if (method == TransitionMethod::None) fade_duration = 0;
    return SwitchToScene(target, fade_duration, mode);
}

// Takes the settings' duration at the time of the call; the caller cannot pass another one.
SceneLoaderBase::Handler SceneLoaderBase::SwitchViaEmpty(const std::string& target) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target, transition_duration()));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(const Callback& screen_obscured, const Callback& show_ads,
                                                             float fade_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(screen_obscured, show_ads, fade_duration));
}

// The busy slot is checked before the request itself, so even a null or invalid handler gets the
// running one back. A request for "B" while "A" runs returns A's handler, and B is dropped rather
// than queued.
SceneLoaderBase::Handler SceneLoaderBase::ApplyTransition(Handler handler) {
    auto& s = S();
    if (s.transition_handler) {
        // Setters the caller chains on the result then act on the running transition.
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
        return s.transition_handler;
    }
    if (!handler) {
        LogMessage("Switch to Null scene is impossible!", true);
        return nullptr;
    }
    // Returns before the slot is taken, so an invalid request does not block the next one.
    if (!handler->IsValid()) return nullptr;
    // The slot shares ownership, so the handler lives on even if the caller ignores the returned
    // pointer.
    s.transition_handler = handler;
    if (IsDebug()) engine::Debug::Log(std::string(logTag) + "Apply " + handler->TypeName() + ": " + handler->target_scene);
    return handler;
}

void SceneLoaderBase::SwithToFirstScene() {
    const std::string& start = S().start_scene;
    SwitchToScene(start.empty() ? first_scene() : start, -1);
}

void SceneLoaderBase::SetStartScene(const std::string& name) { S().start_scene = name; }

// ---- state ----

bool SceneLoaderBase::IsLoadingLevel() { return S().transition_handler != nullptr; }

SceneLoaderBase::Handler SceneLoaderBase::GetTransitionHandler() { return S().transition_handler; }

std::string SceneLoaderBase::GetCurrentSceneName() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->Name() : std::string();
}

bool SceneLoaderBase::SceneNamesEqual(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal takes only the start of `b` and would read past
    // its end if it were shorter. The unsigned char parameters keep std::tolower defined for bytes
    // above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool SceneLoaderBase::IsSceneActive(const std::string& name) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::string current = active ? active->Name() : std::string();
    if (SceneNamesEqual(current, name)) return true;
    return active && active->BuildIndex() == 0 && SceneNamesEqual(name, none_scene);
}

std::string SceneLoaderBase::GetTargetSceneName() {
    Handler handler = S().transition_handler;
    return handler ? handler->target_scene : GetCurrentSceneName();
}

// Changes the name on the stored handler only and starts nothing; without a running transition it
// logs an error and leaves everything as it was.
void SceneLoaderBase::SetTargetScene(const std::string& name) {
    Handler handler = S().transition_handler;
    if (!handler) {
        LogMessage("You can set the target scene only when switching the scene transition.", true);
        return;
    }
    handler->target_scene = name;
}

std::string SceneLoaderBase::first_scene() { return QLMSettings::Settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return QLMSettings::Settings().transition_duration; }

// ---- events ----

void SceneLoaderBase::ScreenObscured() {
    LogMessage("Call Screen Obscured event");
    if (ScreenObscuredEvent()) ScreenObscuredEvent().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float progress) {
    // Every subscriber in its own guard, like every framework event: one that throws is logged and
    // dropped, and the others still hear the progress.
    LoadProgressEvent().Invoke(progress);
}

// The pointer is compared with the slot and not owned here. Emptying the slot may destroy the
// handler if that was its last owner, so a caller must not rely on it afterwards without holding
// its own reference.
void SceneLoaderBase::CompleteTransition(const TransitionHandler* handler) {
    if (!handler) return;
    if (IsDebug()) engine::Debug::Log(std::string(logTag) + "Complete " + handler->TypeName() + ": " + handler->target_scene);
    // A handler that is not the running one (a stopped transition) frees nothing.
    if (S().transition_handler.get() == handler) S().transition_handler.reset();
}

bool SceneLoaderBase::IsDebug() { return QLMSettings::Settings().scene_loader_debug; }

void SceneLoaderBase::LogMessage(const std::string& message, bool error) {
    if (error) {
        engine::Debug::LogError(logTag + message);
        return;
    }
    if (IsDebug()) engine::Debug::Log(logTag + message);
}

// ---- the start hook ----

void SceneLoaderBase::StaticAwake() {
    // Reported before the scene check, so it happens whichever scene is active.
    AwakeStatic::Done("SceneLoaderBase");
    // This comparison is exact, letter case included, unlike the one in IsSceneActive.
    if (GetCurrentSceneName() != zero_scene) return;
    // Render seam: the screen's colour buffer is cleared to black here (the depth buffer is left)
    // once the drawing model offers an immediate clear.
    CoroutineHandler::Start(engine::EndOfFrame(), Callback(&SwithToFirstScene), false, false);
}

}  // namespace QLM
