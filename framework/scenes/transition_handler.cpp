/*
 * Carries a transition from acceptance to completion. IsValid queues NextFrameInit, which calls
 * the derived PrepareTransition; later CheckAllOffers or the derived class reaches ContinueLoad,
 * directly or through the ad listener, and that starts the derived LoadAction. Complete fades back
 * and releases the switcher. Three guards keep the order: loadState lets preparation run once per
 * acceptance, load_started_ lets the load start once, and stopped_ cuts off the steps still
 * pending after Stop.
 */
#include "framework/scenes/transition_handler.h"

#include <typeinfo>

#include "engine/core/exception.h"
#include "engine/core/scene_manager.h"
#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/service_fade.h"
#include "framework/ui/warning_panel.h"

namespace QLM {

namespace {

// Only negative values mean the settings' duration: -1 is replaced, while 0 is kept as a fade
// without length.
float OrSettings(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

}  // namespace

// fade_out_duration copies fade_in_duration, which relies on the header declaring the fade-in
// member first.
TransitionHandler::TransitionHandler(std::string target, float duration)
    : target_scene(std::move(target)), fade_in_duration(OrSettings(duration)), fade_out_duration(fade_in_duration) {}

std::string TransitionHandler::TypeName() const { return engine::ShortTypeName(typeid(*this)); }

// ---- fluent setters ----

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrSettings(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrSettings(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(const engine::Color& color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    SceneLoaderBase::LogMessage("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    SceneLoaderBase::LogMessage(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    // The flag serves a load that has not begun, as LoadTargetScene reads it; the operation, when
    // there is one, is switched directly.
    allow_done_transition = allow;
    if (operation) operation->SetAllowSceneActivation(allow);
    return *this;
}

// ---- steps ----

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        SceneLoaderBase::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    // A stopped handler has completed too, and its steps would be skipped: accepted again it would
    // hold the switcher for good.
    if (load_started_ || stopped_) {
        SceneLoaderBase::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    // Waiting a frame lets setters chained after acceptance still take effect before preparation.
    // StepCallback uses shared_from_this, so the handler must already be owned by a shared
    // pointer.
    NextFrameCall::Add(StepCallback(&TransitionHandler::NextFrameInit));
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Only the first call after acceptance passes; the state has moved on to loadStatePrepare for
    // a second one.
    if (loadState != loadStateWaitOfPrepare) {
        SceneLoaderBase::LogMessage("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    // A redirecting offer changes target_scene before the walk returns.
    OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    // With an ad announced but nobody to report its end, waiting would never finish, so the load
    // continues at once.
    if (reply == OfferReply::ShowWithAds && ListenForAdEnd()) return reply;
    ContinueLoad();
    return reply;
}

bool TransitionHandler::ListenForAdEnd() {
    // Already subscribed: a second subscription would deliver each report twice.
    if (ad_listening_) return true;
    if (ad_listener_.IsEmpty()) {
        // The listener is stored in this handler, so capturing a shared pointer would make the
        // handler keep itself alive. A report that comes after its destruction finds nothing to
        // lock and is ignored.
        std::weak_ptr<TransitionHandler> weak = weak_from_this();
        ad_listener_ = engine::Action<bool>([weak](bool adsVisible) {
            if (auto self = weak.lock()) self->ContinueLoadAfterAdsOfferDone(adsVisible);
        });
    }
    ad_listening_ = SceneLinks::SubscribeAdVisibility(ad_listener_);
    return ad_listening_;
}

void TransitionHandler::StopListeningForAd() {
    if (!ad_listening_) return;
    ad_listening_ = false;
    SceneLinks::UnsubscribeAdVisibility(ad_listener_);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // A report that the ad is visible only means it has opened; the wait goes on until the hidden
    // one.
    if (adsVisible) return;
    // Unsubscribed before the load continues, so ads shown later no longer reach this handler.
    StopListeningForAd();
    SceneLoaderBase::LogMessage("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    // Tested before load_started_, so a late call on a stopped handler ends without a message.
    if (stopped_) return;
    if (load_started_) {
        SceneLoaderBase::LogMessage(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
        return;
    }
    // Set before the routine starts, so a call arriving while LoadAction takes its first steps is
    // ignored.
    load_started_ = true;
    SceneLoaderBase::LogMessage("Start load action of " + TypeName());
    loadAction = CoroutineHandler::Start(LoadAction(), false);
}

engine::Yield TransitionHandler::PreloadResources() {
    if (auto preload = SceneLoaderBase::LoadResourcesAction()) return engine::Nested(std::move(preload));
    return engine::NextFrame();
}

std::shared_ptr<engine::AsyncOperation> TransitionHandler::LoadTargetScene() {
    SceneLoaderBase::LogMessage("Load target scene: " + target_scene);
    // Every load replaces the loaded scenes.
    auto op = engine::SceneManager::LoadSceneAsync(target_scene);
    const std::string first = SceneLoaderBase::first_scene();
    // The fallback is tried only when the target is not already the first scene. Overwriting
    // target_scene makes later readers see the scene really being loaded.
    if (!op && target_scene != first) {
        target_scene = first;
        op = engine::SceneManager::LoadSceneAsync(target_scene);
    }
    if (!op) {
        SceneLoaderBase::LogMessage("First scene " + target_scene + " are not found.", true);
        WarningPanel::ShowNoConnection(true, true);
        return nullptr;
    }
    // Passes on a choice made before the load existed. With the operation stored next,
    // AllowSceneActivation can still change it while the scene loads.
    op->SetAllowSceneActivation(allow_done_transition);
    operation = op;
    return op;
}

void TransitionHandler::Complete() {
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
    // Last, because the switcher lets go of the handler here. A caller must hold its own reference
    // across Complete, as Stop does with `running`.
    SceneLoaderBase::CompleteTransition(this);
}

void TransitionHandler::Stop() {
    // Works on whichever handler the switcher is running, and does nothing when there is none. The
    // local pointer keeps it alive through the steps below.
    std::shared_ptr<TransitionHandler> running = SceneLoaderBase::GetTransitionHandler();
    if (!running) return;
    SceneLoaderBase::LogMessage("Stop transition action");
    // A stopped transition takes no further step: neither a pending fade callback nor a late ad report.
    running->stopped_ = true;
    CoroutineHandler::Stop(running->loadAction);
    running->StopListeningForAd();
    // Complete is still needed to hide the loading UI and free the switcher; the zero length makes
    // its fade back immediate.
    running->fade_out_duration = 0;
    running->Complete();
}

}  // namespace QLM
