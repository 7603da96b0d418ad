#pragma once
// One scene transition: accepted by the switcher, kept as the running transition and forgotten
// when it completes. It carries its own settings (fade times and colour, loading UI, preload,
// screen-obscured event, activation) and runs its steps through fade callbacks, a next-frame call
// and a routine on the persistent host. A handler is used once.
//
// Handlers are shared objects: the switcher, the queued steps and the caller's chained setters
// all hold the same one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/async_operation.h"
#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr std::uint8_t loadStateAwake = 0;          // built
    static constexpr std::uint8_t loadStateWaitOfPrepare = 1;  // accepted, waiting for the next frame
    static constexpr std::uint8_t loadStatePrepare = 2;        // preparing

    // A negative duration takes the settings' transition duration; both fades get it.
    TransitionHandler(std::string target_scene, float duration);
    virtual ~TransitionHandler() = default;

    // ---- fluent setters; negative durations take the settings' duration ----
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    // Fully transparent black means the fade screen's own colour.
    TransitionHandler& FadeColor(const engine::Color& color);
    TransitionHandler& VisibleLoading(bool visible_loading_ui);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    // Also sets the activation switch of a scene load already under way.
    virtual TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }

    // ---- steps ----
    // The acceptance check of the switcher: false (with an error) for an empty or "None" target
    // and for a handler that already loaded or was stopped; otherwise queues NextFrameInit.
    bool IsValid();
    bool IsSceneActivationAllowed() const { return allow_done_transition; }
    void NextFrameInit();
    void ScreenObscured();
    // Consults the offers, then continues at once or, for ShowWithAds, when the ad has closed.
    OfferReply CheckAllOffers(const std::string& current_scene);
    // Starts the load routine once.
    void ContinueLoad();
    // The fullscreen-ad listener: the first report of a hidden ad continues the transition.
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    // Hides the loading UI, starts the fade back and frees the switcher.
    virtual void Complete();
    // Ends the running transition at once: its routine and its ad wait stop, the overlay vanishes.
    static void Stop();

    bool IsWaitingForAd() const { return ad_listening_; }
    bool IsStopped() const { return stopped_; }
    // The short type name, as the switcher's messages show it.
    std::string TypeName() const;

    std::string target_scene;
    float fade_in_duration;
    float fade_out_duration;
    engine::Color fade_color = engine::Color::Clear;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    bool allow_done_transition = true;
    std::uint8_t loadState = loadStateAwake;
    engine::Coroutine loadAction;
    // The scene load under way (the main and via-empty kinds).
    std::shared_ptr<engine::AsyncOperation> operation;

protected:
    virtual void PrepareTransition() = 0;
    // The load routine, started by ContinueLoad.
    virtual engine::Routine LoadAction() = 0;

    // A fade callback running one of this handler's steps, skipped once the handler was stopped.
    template <class H>
    engine::Action<> StepCallback(void (H::*step)()) {
        std::shared_ptr<H> self = std::static_pointer_cast<H>(shared_from_this());
        return engine::Action<>([self, step] {
            if (!self->stopped_) (self.get()->*step)();
        });
    }
    // What a load routine that handles loadables waits for: the preload, or one frame when
    // nothing is queued.
    static engine::Yield PreloadResources();
    // Starts loading the target, or the first scene when the target cannot load, with the
    // activation switch set. Null, after the error and the no-connection box, when neither loads.
    std::shared_ptr<engine::AsyncOperation> LoadTargetScene();
    // Subscribes the ad listener; false when nobody can report the ad's end.
    bool ListenForAdEnd();
    void StopListeningForAd();

private:
    engine::Action<bool> ad_listener_;
    bool ad_listening_ = false;
    bool load_started_ = false;
    bool stopped_ = false;
};

}  // namespace QLM
