/*
 * Connects the ads layer to the scene framework, which reaches it only through the function links
 * set here. Calls run from SceneLinks into AdsInterop, AdsManager or the active banner lifecycle,
 * each looked up at the moment of the call, so a lifecycle replaced later is still found.
 * Components are registered under their names, and the start-up hooks defer the real creation
 * until a scene has loaded. ResetAdsModule clears the state behind the links but does not touch
 * the links or registrations.
 */
#include "services/ads/ads_module.h"

#include "engine/core/type_registry.h"
#include "engine/platform/ads_sdk.h"
#include "engine/simulator_ui/ads_overlay.h"
#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/startup_hooks.h"
#include "services/ads/ads_interop.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_pannel_collider.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/ads/interstitial_ads_offer.h"
#include "services/ads/last_page_ad.h"
#include "services/ads/reward_button.h"
#include "services/ads/small_banner_lifecycle.h"

namespace QLM {

void RegisterAdsModule() {
    // Linked on every call (the framework's reset empties the links); marking twice marks once.
    SceneLinks::isFullscreenAdVisible = &AdsInterop::IsFullscreenAdVisible;
    SceneLinks::subscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged += h; };
    // Removal has to find the handler that was added, so both links pass the Action on unchanged.
    SceneLinks::unsubscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged -= h; };
    SceneLinks::showInterstitial = [] { AdsManager::ShowInterstitial(); };
    SceneLinks::overrideBannerSettings = [](std::optional<bool> visible, BannerPosition position) {
        // With no active lifecycle the override is dropped rather than kept for the next one. An
        // empty `visible` leaves the choice to the scene rule.
        if (BaseBannerLifecycle* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, position);
    };

    InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
    engine::TypeRegistry::Register<RewardButton>("RewardButton");
    engine::TypeRegistry::Register<BannerListener>("BannerListener");
    engine::TypeRegistry::Register<BannerPannelCollider>("BannerPannelCollider");
    engine::TypeRegistry::Register<engine::BannerAdObject>("BannerAdObject");

    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::AdsManager, "AdsManager.AwakeManager",
                      &AdsManager::AwakeManager);
    StartupHooks::Add(engine::LoadPhase::AfterSceneLoad, StartupOrder::SmallBannerLifecycle, "SmallBannerLifecycle.StaticAwake",
                      &SmallBannerLifecycle::StaticAwake);

    engine::AdsSdk::Install();
    engine::AdsOverlay::Install();
}

void ResetAdsModule() {
    // The manager first: it leaves the mask's events it subscribed to.
    AdsManager::Reset();
    AdsInterop::Reset();
    // Puts the default lookups back, so replacements set by one test do not reach the next.
    LastPageAd::SetLookups(LastPageAd::DefaultLookups());
}

}  // namespace QLM
