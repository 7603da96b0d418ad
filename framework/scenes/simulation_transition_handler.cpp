/*
 * Plays a transition that stays in the same scene. PrepareTransition fades the screen to dark, and
 * the fade's callback ScreenGotObscured either starts the ad or continues directly. Both ways end
 * in ContinueLoad, which runs LoadAction: preload, wait for activation, fade back, then the
 * screen_changed callback.
 */
#include "framework/scenes/simulation_transition_handler.h"

#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/service_fade.h"
#include "framework/services/utils.h"

namespace QLM {

SimulationTransitionHandler::SimulationTransitionHandler(Callback screen_changed_, Callback show_ads_, float duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration),
      show_ads(std::move(show_ads_)),
      screen_changed(std::move(screen_changed_)) {
    visible_loading_ui = false;
    handle_loadables = true;
    fade_color = engine::Color::Black;
}

void SimulationTransitionHandler::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare simulation transition without change scene");
    ServiceFade::FadeScreen(1, fade_in_duration, StepCallback(&SimulationTransitionHandler::ScreenGotObscured), fade_color);
}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    // ListenForAdEnd stands last because it subscribes: without an ad to show, or with one already
    // on screen, no listener is left behind. It also runs before the ad call, so an early report
    // is not missed.
    if (show_ads.IsEmpty() || SceneLinks::IsFullscreenAdVisible() || !ListenForAdEnd()) {
        ContinueLoad();
        return;
    }
    // An ad call that throws reports no end: the transition goes on without it.
    if (!Utils::TryCall(std::string(SceneLoaderBase::logTag) + "Show Ads", [this] { show_ads(); })) {
        StopListeningForAd();
        ContinueLoad();
    }
}

engine::Routine SimulationTransitionHandler::LoadAction() {
    // Holds the handler for the whole routine, since members are still used after Complete has
    // made the switcher forget it.
    auto self = shared_from_this();
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_await PreloadResources();
    }
    while (!allow_done_transition) co_await engine::NextFrame();
    // Completes before the callback, so the switcher is already free when screen_changed runs.
    Complete();
    SceneLoaderBase::LogMessage("Simulation call Screen Changed event");
    if (!screen_changed.IsEmpty())
        Utils::TryCall(std::string(SceneLoaderBase::logTag) + "On Screen Changed", [this] { screen_changed(); });
}

}  // namespace QLM
