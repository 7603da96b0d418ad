/*
 * Runs ads through the mediation SDK and turns its callbacks into the program's own events.
 * AwakeManager leads to CreateManager, which builds the manager from the mask merged by AdsInterop
 * and subscribes the Call methods to it. Show raises the fullscreen flag before handing over to
 * the SDK, and the closing or failing callback lowers it. Rewarded requests leave their success
 * and fail callbacks in two one-time events, which the Call methods settle together. The wrappers
 * around Show answer a request it turned down on the next frame, through those same Call methods.
 */
#include "services/ads/ads_manager.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/data/enum_info.h"
#include "engine/platform/mediation_manager.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/ordered_views_manager.h"
#include "framework/services/service_fade.h"
#include "framework/services/utils.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/ads/last_page_ad.h"
#include "services/ads/small_banner_ad_lifecycle.h"

namespace QLM {

using engine::AdsSdk;

namespace {

struct State {
    bool initialized = false;
    AdsManager::Manager current;
    AdsManager::Manager promo;
    std::shared_ptr<BaseBannerLifecycle> small_banner_lifecycle;
    BannerPosition bannerInitPosition = BannerPosition::BottomCenter;
    // Callbacks of pending rewarded requests. Where one of the two events is invoked the other is
    // cleared, so a request does not get both answers.
    SafeEvent<> rewardedSuccessfulOnceEvent;
    SafeEvent<> rewardedFailOnceEvent;
    // The SDK events subscribed, to leave them on Reset.
    std::vector<std::function<void()>> unsubscribe;
};

// Plain access that does not make the banner lifecycle. Reset uses it, so that clearing the state
// does not first build one.
State& Raw() {
    static State state;
    return state;
}

// The default lifecycle is made here, at the manager's first use, not by static initialisation.
State& S() {
    State& s = Raw();
    if (!s.initialized) {
        // Set before Create runs: SetSmallBannerLifecycle calls S() as well, and with the flag
        // still false a call from there would start the creation again.
        s.initialized = true;
        BaseBannerLifecycle::Create<SmallBannerAdLifecycle>();
    }
    return s;
}

std::string KindName(AdKind kind) { return engine::EnumName(kind); }

void QueueNextFrame(void (*handler)()) { NextFrameCall::Add(NextFrameCall::Callback(handler)); }

// Subscribes the handler to an SDK event of the manager and remembers how to leave it.
template <class Event, class Handler>
void Subscribe(const AdsManager::Manager& manager, Event engine::MediationManager::*event, Handler handler) {
    int id = ((*manager).*event).Add(std::move(handler));
    // Held weakly, so the stored function does not keep the manager alive and does nothing once
    // the manager is gone.
    std::weak_ptr<engine::MediationManager> weak = manager;
    Raw().unsubscribe.push_back([weak, event, id] {
        if (auto m = weak.lock()) ((*m).*event).Remove(id);
    });
}

// One event of the manager's own, per slot number.
template <int Slot>
SafeEvent<>& EventSlot() {
    // Each Slot value has its own static event. Two accessors with the same number would share
    // one, so a new event needs an unused number.
    static SafeEvent<> event;
    return event;
}

// Used for both managers, so a promo interstitial ends through the same callbacks as one of the
// main manager.
void SubscribeInterstitial(const AdsManager::Manager& manager) {
    Subscribe(manager, &engine::MediationManager::OnInterstitialFailedToShow,
              [](const std::string& error) { AdsManager::CallInterstitialAdFailedToShow(error); });
    Subscribe(manager, &engine::MediationManager::OnInterstitialClosed, [] { AdsManager::CallInterstitialAdClosed(); });
}

}  // namespace

// ---- events ----

SafeEvent<bool>& AdsManager::AdsEnabledEvent() {
    static SafeEvent<bool> event;
    return event;
}
SafeEvent<>& AdsManager::BannerShownEvent() { return EventSlot<0>(); }
SafeEvent<>& AdsManager::BannerHiddenEvent() { return EventSlot<1>(); }
SafeEvent<>& AdsManager::InterstitialShownEvent() { return EventSlot<2>(); }
SafeEvent<>& AdsManager::InterstitialClosedEvent() { return EventSlot<3>(); }
SafeEvent<>& AdsManager::RewardedShownEvent() { return EventSlot<4>(); }
SafeEvent<>& AdsManager::RewardedClosedEvent() { return EventSlot<5>(); }
SafeEvent<>& AdsManager::RewardedCompleteEvent() { return EventSlot<6>(); }

// ---- logging ----

void AdsManager::Log(const std::string& message) {
    // Written only in the SDK's debug mode, whereas LogWarning and LogError write in any mode.
    if (AdsSdk::DebugMode()) engine::Debug::Log(log_tag + message);
}

void AdsManager::LogWarning(const std::string& message) { engine::Debug::LogWarning(log_tag + message); }

void AdsManager::LogError(const std::string& message) { engine::Debug::LogError(log_tag + message); }

// ---- creation ----

void AdsManager::AwakeManager() {
    // Makes the banner lifecycle at once, ahead of the manager, which outside the editor is
    // created only after kCreateDelay.
    S();
    if (Utils::isEditor()) {
        CreateManager();
        return;
    }
    DelayedCallHandler::DelayedCallScaled(Callback(&AdsManager::CreateManager), kCreateDelay, true);
}

void AdsManager::CreateManager() {
    State& s = S();
    // A second creation would subscribe every SDK event twice.
    if (s.current) return;

    AdsSdk::RestartInterstitialInterval();
    // The callbacks change State and raise events without a lock, so they have to arrive on the
    // main thread.
    AdsSdk::SetExecuteEventsOnMainThread(true);
    AdsSdk::SetAnalyticsCollection(true);
    AdsSdk::SetAllowInterstitialAdsWhenVideoCostAreLower(true);
    AdsSdk::SetUserConsent(engine::ConsentStatus::Denied);
    AdsSdk::SetUserCCPAStatus(engine::CCPAStatus::OptOutSale);

    engine::AdsManagerBuilder builder = AdsSdk::GetManagerBuilder();
    const auto allowed = static_cast<AdTypeFlags>(builder.allowedAdFlags());
    // A mask of 15 with allowed 6 comes back as 6. A change announced by this merge comes before
    // CallEnabledAdsChanged is subscribed below, so the new manager gets its mask from the builder
    // instead.
    const AdTypeFlags mask = AdsInterop::InitAndGetAd(allowed, AdTypeFlags::None);

    Manager manager;
    try {
        manager = builder.WithEnabledAdTypes(static_cast<engine::AdFlags>(mask & allowed)).Initialize();
    } catch (const std::exception& e) {
        LogError(e.what());
        // current is still null and no handler is subscribed yet, so CreateManager can be called
        // again without doubling anything.
        return;
    }
    // Has to be set before the banner step below: without current, SetBannerPosition would only
    // store the position again and log a warning.
    s.current = manager;
    const std::string flags = engine::FlagsName(static_cast<engine::AdFlags>(mask));
    if (manager->isTestMode()) Log("Created manager in Test Mode, enabled flags: " + flags);
    else Log("Created manager for ID: " + manager->managerID() + ", enabled flags: " + flags);

    // The mute state now is not pushed; only later changes reach the SDK.
    AdsInterop::OnEnabledAdsChanged += engine::Action<AdTypeFlags>(&AdsManager::CallEnabledAdsChanged);
    AdsInterop::OnMuteSoundsChanged += engine::Action<bool>(&AdsManager::CallMuteSoundsChanged);

    using M = engine::MediationManager;
    Subscribe(manager, &M::OnBannerShown, [] { CallBannerAdShown(); });
    Subscribe(manager, &M::OnBannerFailedToShow, [](const std::string& error) { CallBannerAdFailedToShow(error); });
    Subscribe(manager, &M::OnBannerHidden, [] { CallBannerAdHidden(); });
    SubscribeInterstitial(manager);
    Subscribe(manager, &M::OnRewardedFailedToShow, [](const std::string& error) { CallRewardedAdFailedToShow(error); });
    Subscribe(manager, &M::OnRewardedCompleted, [] { CallRewardedAdCompleted(); });
    Subscribe(manager, &M::OnRewardedClosed, [] { CallRewardedAdClosed(); });

    if (!manager->isTestMode()) LastPageAd::Init();

    // A banner wanted before the manager existed shows now.
    if (BaseBannerLifecycle* lifecycle = s.small_banner_lifecycle.get()) {
        SetBannerPosition(s.bannerInitPosition);
        if (lifecycle->IsVisible()) lifecycle->InternalShow();
    }

    // The second id serves a manager for interstitials only. When it cannot be built, the error is
    // logged, promo stays null and the main manager stays in use.
    if (builder.managersCount() >= 2) {
        try {
            s.promo = builder.WithEnabledAdTypes(engine::AdFlags::Interstitial)
                          .WithManagerIdAt(1)
                          .ClearMediationExtras()
                          .WithMediationExtras(kPromoExtraKey, "0")
                          .Initialize();
            SubscribeInterstitial(s.promo);
        } catch (const std::exception& e) {
            LogError(e.what());
        }
    }
}

AdsManager::Manager AdsManager::current() { return S().current; }

AdsManager::Manager AdsManager::promo() { return S().promo; }

void AdsManager::Reset() {
    State& s = Raw();
    // The SDK handlers leave first, so that no SDK event reaches the state while it is being taken
    // apart.
    for (auto& leave : s.unsubscribe) leave();
    if (s.small_banner_lifecycle) {
        ServiceFade::RemoveReceiver(s.small_banner_lifecycle.get());
        OrderedViewsManager::RemoveView(s.small_banner_lifecycle.get());
    }
    AdsInterop::OnEnabledAdsChanged -= engine::Action<AdTypeFlags>(&AdsManager::CallEnabledAdsChanged);
    AdsInterop::OnMuteSoundsChanged -= engine::Action<bool>(&AdsManager::CallMuteSoundsChanged);
    AdsEnabledEvent().Clear();
    for (SafeEvent<>* event : {&BannerShownEvent(), &BannerHiddenEvent(), &InterstitialShownEvent(), &InterstitialClosedEvent(),
                               &RewardedShownEvent(), &RewardedClosedEvent(), &RewardedCompleteEvent()})
        event->Clear();
    // Comes last, because the steps above still need the unsubscribe list and the lifecycle held
    // in it.
    s = State{};
}

// ---- showing and readiness ----

bool AdsManager::Show(AdKind kind) {
    // One fullscreen ad at a time. Other kinds, such as the banner, skip this block and leave the
    // fullscreen flag alone.
    if (kind == AdKind::Interstitial || kind == AdKind::Rewarded) {
        if (AdsInterop::IsFullscreenAdVisible()) {
            LogWarning("Show " + KindName(kind) + " failed: Fullscreen Ad already visible");
            return false;
        }
        // A disabled rewarded type needs no ad: CallRewardedApply runs on the next frame, and true
        // tells the caller that the reward is coming. The test stands before the look at the
        // manager, so it also works when there is none.
        if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
            Log("Rewarded Ad is disabled, the reward is granted as successful");
            QueueNextFrame(&AdsManager::CallRewardedApply);
            return true;
        }
    }
    const Manager& manager = S().current;
    if (!manager) {
        LogWarning("Show " + KindName(kind) + " failed: Ads Manager bridge not found");
        return false;
    }
    if (!manager->IsReadyAd(kind)) {
        Log("Show " + KindName(kind) + " failed. Ad not ready.");
        return false;
    }
    // The flag and the shown event come before ShowAd. If the SDK reported a failure from inside
    // that call, the callback would lower the flag; raising it afterwards would leave it set with
    // no ad on screen.
    if (kind == AdKind::Rewarded) {
        AdsInterop::SetFullscreenAdVisible(true);
        RewardedShownEvent().Invoke();
    } else if (kind == AdKind::Interstitial) {
        AdsInterop::SetFullscreenAdVisible(true);
        InterstitialShownEvent().Invoke();
    }
    Log("Call Show " + KindName(kind));
    manager->ShowAd(kind);
    return true;
}

void AdsManager::ShowInterstitial() { ShowInterstitial(false); }

bool AdsManager::ShowInterstitial(bool /*ignore_delay*/) {
    if (AdsInterop::IsFullscreenAdVisible()) {
        LogWarning("Show error: Fullscreen Ad already visible");
        // Refused without queueing a close, because CallInterstitialAdClosed would lower the flag
        // and settle the callbacks that belong to the ad still on screen.
        return false;
    }
    bool shown = Show(AdKind::Interstitial);
    // Code waiting for the interstitial to end gets its closed event even though no ad was shown.
    if (!shown) QueueNextFrame(&AdsManager::CallInterstitialAdClosed);
    return shown;
}

bool AdsManager::ShowRewardedVideoAd() {
    if (AdsInterop::IsFullscreenAdVisible()) {
        LogWarning("Show error: Fullscreen Ad already visible");
        return false;
    }
    bool shown = Show(AdKind::Rewarded);
    // A close with no completion before it counts as a failure: pending fail callbacks run, then
    // the closed event.
    if (!shown) QueueNextFrame(&AdsManager::CallRewardedAdClosed);
    return shown;
}

bool AdsManager::ShowRewardedVideoAd(bool /*ignore_delay*/) { return ShowRewardedVideoAd(); }

// Files the callbacks and lets a later Call method run them. True means that an ad was started,
// that one is already on screen, or that the reward of a disabled type is on its way. False means
// that nothing could be shown, and fail runs on the next frame, after this call has returned.
bool AdsManager::TryShowRewardedVideoAd(const Callback& successful, const Callback& fail, bool successOnDisabled,
                                        bool /*not_used*/) {
    State& s = S();
    if (AdsInterop::IsFullscreenAdVisible()) {
        // Resolved by the end of the ad on screen, whatever its kind.
        LogError("Rewarded video ad already displayed, subscribed to current shown.");
        s.rewardedSuccessfulOnceEvent += successful;
        s.rewardedFailOnceEvent += fail;
        return true;
    }
    if (successOnDisabled && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        Log("Rewarded Ad is disabled, the reward is granted as successful");
        // fail is not filed, because CallRewardedApply completes before it closes and so runs
        // success.
        s.rewardedSuccessfulOnceEvent += successful;
        QueueNextFrame(&AdsManager::CallRewardedApply);
        return true;
    }
    if (Show(AdKind::Rewarded)) {
        s.rewardedSuccessfulOnceEvent += successful;
        s.rewardedFailOnceEvent += fail;
        return true;
    }
    // Only fail is filed, since the close queued below is the answer to this request.
    s.rewardedFailOnceEvent += fail;
    QueueNextFrame(&AdsManager::CallRewardedAdClosed);
    return false;
}

void AdsManager::ShowRewardedAd(const Callback& success, const Callback& fail) { TryShowRewardedVideoAd(success, fail, true, false); }

bool AdsManager::ShowRewardedElseInterAd(const Callback& successful, const Callback& fail, bool successOnDisabled) {
    return TryShowRewardedVideoAd(successful, fail, successOnDisabled, false);
}

bool AdsManager::IsAdReady(AdKind kind) {
    // Ready even without a manager, to match Show, which grants the reward of a disabled type
    // without an ad.
    if (kind == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    const Manager& manager = S().current;
    return manager && manager->IsReadyAd(kind);
}

void AdsManager::ResetLastInterstitialTime() {
    Log("Reset delay for next show Interstitial");
    AdsSdk::RestartInterstitialInterval();
}

bool AdsManager::IsAdsProcessing(AdKind kind) {
    const Manager& manager = S().current;
    return manager && manager->IsEnabledAd(kind);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) {
    const Manager& manager = S().current;
    return manager ? manager->GetLastActiveMediation(kind) : std::string();
}

// ---- the mask ----

bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::EnabledAds(), types); }

// AdsInterop clips both values: with supported 7 and minimum 1, true stores 7 and false stores 1.
void AdsManager::SetAdsEnabled(bool enabled) { AdsInterop::SetEnabledAds(enabled ? AdTypeFlags::Everything : AdTypeFlags::None); }

void AdsManager::EnableAdTypes(AdTypeFlags types) { AdsInterop::SetEnabledAds(AdsInterop::EnabledAds() | types); }

// Clears just the named bits, so 7 without 2 leaves 5. Bits that belong to the minimum are put
// back by SetEnabledAds.
void AdsManager::DisableAdTypes(AdTypeFlags types) { AdsInterop::SetEnabledAds(AdsInterop::EnabledAds() & ~types); }

// ---- the banner ----

BaseBannerLifecycle* AdsManager::smallBannerLifecycle() { return S().small_banner_lifecycle.get(); }

// Passing the lifecycle already in use keeps its registrations, since the old one is removed only
// when it differs. The field is empty while the old one leaves.
void AdsManager::SetSmallBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle) {
    State& s = S();
    // The old one leaves before it is freed, so no receiver list keeps a dangling entry.
    if (auto old = std::exchange(s.small_banner_lifecycle, nullptr); old && old != lifecycle) {
        ServiceFade::RemoveReceiver(old.get());
        OrderedViewsManager::RemoveView(old.get());
    }
    s.small_banner_lifecycle = std::move(lifecycle);
}

bool AdsManager::GetBannerVisible() {
    BaseBannerLifecycle* lifecycle = smallBannerLifecycle();
    return lifecycle && lifecycle->IsVisible();
}

engine::Vector2 AdsManager::GetBannerSizeInPX() {
    const Manager& manager = S().current;
    if (!manager) return {0, 0};
    return {static_cast<float>(manager->GetBannerWidthPx()), static_cast<float>(manager->GetBannerHeightPx())};
}

BannerPosition AdsManager::GetAdPos() {
    const Manager& manager = S().current;
    return manager ? manager->bannerPosition() : BannerPosition::BottomCenter;
}

BannerSize AdsManager::GetAdSize() {
    const Manager& manager = S().current;
    return manager ? manager->bannerSize() : BannerSize::Banner;
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    State& s = S();
    if (s.current) {
        s.current->SetBannerPosition(position);
        return;
    }
    // Kept for CreateManager, which hands it to the manager as soon as there is one.
    s.bannerInitPosition = position;
    LogWarning("SetBannerPosition " + engine::EnumName(position) + " failed: Ads Manager Bridge not intialized");
}

void AdsManager::SetBannerSize(BannerSize size) {
    State& s = S();
    if (s.current) {
        s.current->SetBannerSize(size);
        return;
    }
    // Unlike the position, the size is not stored, so it has to be set once the manager exists.
    LogWarning("SetBannerSize " + engine::EnumName(size) + " failed: Ads Manager Bridge not intialized");
}

namespace {
constexpr const char* kNoLifecycle = "Small Banner Lifecycle not found";
}  // namespace

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
    // The position goes first, so the banner is shown where the caller wants it. Before the
    // manager exists it is only stored; CreateManager applies it and shows the banner if the
    // lifecycle reports itself visible.
    SetBannerPosition(ad_pos);
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle()) lifecycle->Show();
    else Log(kNoLifecycle);
}

void AdsManager::HideSmallBanner() {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle()) lifecycle->Hide();
    else Log(kNoLifecycle);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (BaseBannerLifecycle* lifecycle = smallBannerLifecycle()) lifecycle->RefreshForCurrentScene();
    else Log(kNoLifecycle);
}

void AdsManager::RefreshSmallBanner(BannerPosition ad_pos, BannerSize ad_size) {
    SetBannerPosition(ad_pos);
    SetBannerSize(ad_size);
}

// ---- the SDK's callbacks ----

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
    Log("Call Enabled Ads Changed to " + engine::FlagsName(flags));
    if (const Manager& manager = S().current) {
        manager->SetEnableAd(AdKind::Banner, HasFlag(flags, AdTypeFlags::Small));
        manager->SetEnableAd(AdKind::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
        manager->SetEnableAd(AdKind::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
    }
    // Sends whether an additional ad is allowed, not the mask: turning Rewarded off still sends
    // true on a mobile platform while Interstitial is on. AdsInterop stores the mask before it
    // raises its event, so the new one is read here.
    AdsEnabledEvent().Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
    Log(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    AdsSdk::SetMuteAdSounds(mute);
}

void AdsManager::CallBannerAdShown() {
    Log("Call Banner Ad Shown");
    BannerShownEvent().Invoke();
}

void AdsManager::CallBannerAdFailedToShow(const std::string& error) {
    Log("Call Banner Ad Failed to Show with error: " + error);
    // A failed banner is reported as hidden, so listeners learn from a single event that no banner
    // is up.
    BannerHiddenEvent().Invoke();
}

void AdsManager::CallBannerAdHidden() {
    Log("Call Banner Ad Hidden");
    BannerHiddenEvent().Invoke();
}

void AdsManager::CallInterstitialAdClosed() {
    State& s = S();
    Log("Call Interstitial Ad Closed");
    // A rewarded request made while an interstitial was on screen has its callbacks filed here,
    // and the end of that interstitial grants the reward.
    s.rewardedSuccessfulOnceEvent.InvokeAndClear();
    s.rewardedFailOnceEvent.Clear();
    InterstitialClosedEvent().Invoke();
    // Lowered last: handlers of the events above still find a fullscreen ad, and a fullscreen Show
    // called from them is refused.
    AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallInterstitialAdFailedToShow(const std::string& error) {
    State& s = S();
    LogWarning("Interstitial Ad Failed to Show: " + error);
    // Lowered first, unlike in the normal close, so the flag is already false when the fail
    // callbacks run.
    AdsInterop::SetFullscreenAdVisible(false);
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    // Show has already raised the shown event for this ad, so its listeners get the matching close
    // after a failure too.
    InterstitialClosedEvent().Invoke();
}

void AdsManager::CallRewardedAdCompleted() {
    State& s = S();
    Log("Call Rewarded Ad Completed");
    // Leaves both one-time events empty, so the CallRewardedAdClosed that follows a completed ad
    // has no fail callback left to run.
    s.rewardedSuccessfulOnceEvent.InvokeAndClear();
    s.rewardedFailOnceEvent.Clear();
    RewardedCompleteEvent().Invoke();
}

void AdsManager::CallRewardedAdFailedToShow(const std::string& error) {
    State& s = S();
    LogWarning("Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    RewardedClosedEvent().Invoke();
}

void AdsManager::CallRewardedAdClosed() {
    State& s = S();
    Log("Call Rewarded Ad Closed");
    AdsSdk::RestartInterstitialInterval();
    // Fail callbacks are still here only if no completion came first, as when the ad is closed
    // before the reward is earned or was never shown.
    s.rewardedFailOnceEvent.InvokeAndClear();
    s.rewardedSuccessfulOnceEvent.Clear();
    RewardedClosedEvent().Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

// Plays the end of a watched ad without showing one. The order matters: closing first would run
// fail and clear success, and the reward would be lost.
void AdsManager::CallRewardedApply() {
    CallRewardedAdCompleted();
    CallRewardedAdClosed();
}

}  // namespace QLM
