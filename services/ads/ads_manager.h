#pragma once
// The ads layer's facade over the ads mediation SDK (engine/platform's simulator). It creates the
// SDK's managers 5 s after start, shows interstitials and rewarded ads one fullscreen ad at a time,
// turns the SDK's events into its own, resolves every rewarded request into exactly one success or
// failure callback, forwards the enabled-types mask and the ad-sound mute flag of AdsInterop to
// the SDK, and keeps the active banner lifecycle. Main thread only.
//
// Every path that sets the fullscreen flag ends by clearing it: a shown ad when the SDK reports it
// closed or failed, a refused request of ShowInterstitial or ShowRewardedVideoAd on the next frame.
//
// First use makes the default banner lifecycle (SmallBannerAdLifecycle).
#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/vector.h"
#include "engine/platform/ads_sdk.h"
#include "framework/services/event_property.h"
#include "services/ads/ad_type_flags.h"
#include "services/ads/ads_interop.h"

namespace engine {
class MediationManager;
}

namespace QLM {

using engine::AdKind;
using engine::BannerPosition;
using engine::BannerSize;

class BaseBannerLifecycle;

class AdsManager {
    static SafeEvent<bool>& AdsEnabledEvent();
    static SafeEvent<>& BannerShownEvent();
    static SafeEvent<>& BannerHiddenEvent();
    static SafeEvent<>& InterstitialShownEvent();
    static SafeEvent<>& InterstitialClosedEvent();
    static SafeEvent<>& RewardedShownEvent();
    static SafeEvent<>& RewardedClosedEvent();
    static SafeEvent<>& RewardedCompleteEvent();
    friend class PremiumInterAdBaseOffer;

public:
    using Callback = engine::Action<>;
    using Manager = std::shared_ptr<engine::MediationManager>;

    static constexpr const char* log_tag = "Ads ► ";
    static constexpr float kCreateDelay = 5.0f;
    static constexpr const char* kPromoExtraKey = "P_endless";

    // ---- creation ----
    // The start-up hook: CreateManager 5 s later in scaled time, surviving scene loads.
    static void AwakeManager();
    // SDK settings, the mask from AdsInterop, the main manager and its events, the last page, the
    // banner wanted so far, and the promo manager when a second id is configured.
    static void CreateManager();
    static Manager current();
    static Manager promo();

    // ---- showing and readiness ----
    // Interstitial and Rewarded are refused while a fullscreen ad is visible; a Rewarded request
    // with the type disabled succeeds without an ad (granted next frame).
    static bool Show(AdKind kind);
    static void ShowInterstitial();
    static bool ShowRewardedVideoAd();
    // Obsolete overloads: the argument plays no part.
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd(bool ignore_delay);
    // Exactly one of the callbacks runs (the failure callback may be empty).
    static bool TryShowRewardedVideoAd(const Callback& successful, const Callback& fail, bool successOnDisabled, bool not_used);
    static void ShowRewardedAd(const Callback& success, const Callback& fail);
    // Obsolete: no interstitial is involved.
    static bool ShowRewardedElseInterAd(const Callback& successful, const Callback& fail, bool successOnDisabled);
    static bool IsAdReady(AdKind kind);
    static bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
    static bool IsDisplayedInterstitial() { return AdsInterop::IsFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::IsFullscreenAdVisible(); }
    static void ResetLastInterstitialTime();
    static bool IsAdsProcessing(AdKind kind);
    static std::string GetInfoLastActiveAd(AdKind kind);

    // ---- the mask (AdsInterop) ----
    static bool IsAdsEnabled(AdTypeFlags types);
    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static void SetAdsEnabled(bool enabled);
    static void EnableAdTypes(AdTypeFlags types);
    static void DisableAdTypes(AdTypeFlags types);
    static constexpr const EventProperty<AdTypeFlags>& OnEnabledAdsChanged = AdsInterop::OnEnabledAdsChanged;

    // ---- the banner ----
    static BaseBannerLifecycle* smallBannerLifecycle();
    // Makes the lifecycle the active one; the one it replaces leaves the fade receivers and the
    // ordered views first. Called by BaseBannerLifecycle::Create.
    static void SetSmallBannerLifecycle(std::shared_ptr<BaseBannerLifecycle> lifecycle);
    static bool GetBannerVisible();
    static engine::Vector2 GetBannerSizeInPX();
    static BannerPosition GetAdPos();
    static BannerSize GetAdSize();
    static void SetBannerPosition(BannerPosition position);
    static void SetBannerSize(BannerSize size);
    static void ShowSmallBanner(BannerPosition ad_pos);
    static void HideSmallBanner();
    static void RefreshSmallBannerForCurrentScene();
    // Obsolete: sets the position and the size.
    static void RefreshSmallBanner(BannerPosition ad_pos, BannerSize ad_size);

    // ---- obsolete interval calls, inert ----
    static bool IsInterDelayPassed() { return true; }
    static bool IsRewardedDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static float GetRewardedDelayLeft() { return 0; }
    static void SetInterDelayDone() {}
    static void ResetLastRewardedTime() {}
    static void SetRewardedDelayDone() {}

    // ---- the SDK's callbacks ----
    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);
    static void CallBannerAdShown();
    static void CallBannerAdFailedToShow(const std::string& error);
    static void CallBannerAdHidden();
    static void CallInterstitialAdClosed();
    static void CallInterstitialAdFailedToShow(const std::string& error);
    static void CallRewardedAdCompleted();
    static void CallRewardedAdFailedToShow(const std::string& error);
    static void CallRewardedAdClosed();
    static void CallRewardedApply();

    // ---- events ----
    // Raised after a mask change reached the SDK, with AdsInterop::AllowAdditionalAd.
    static constexpr EventProperty<bool> OnAdsEnabled{&AdsEnabledEvent};
    static constexpr EventProperty<> OnBannerShown{&BannerShownEvent};
    // The banner was hidden or failed to show.
    static constexpr EventProperty<> OnBannerHidden{&BannerHiddenEvent};
    static constexpr EventProperty<> OnInterstitialShown{&InterstitialShownEvent};
    // An interstitial closed or failed.
    static constexpr EventProperty<> OnInterstitialClosed{&InterstitialClosedEvent};
    static constexpr EventProperty<> OnRewardedShown{&RewardedShownEvent};
    static constexpr EventProperty<> OnRewardedClosed{&RewardedClosedEvent};
    static constexpr EventProperty<> OnRewardedComplete{&RewardedCompleteEvent};

    // ---- logging: every line begins with the tag; Log only in the SDK's debug mode ----
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    // Forgets the managers, the lifecycle, the pending callbacks and the subscriptions (tests).
    static void Reset();
};

}  // namespace QLM
