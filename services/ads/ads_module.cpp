#include "services/ads/ads_module.h"

#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_interop.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_ads_offer.h"

namespace QLM {

void RegisterAdsModule() {
    // Linked on every call (the framework's reset empties the links); marking twice marks once.
    SceneLinks::isFullscreenAdVisible = &AdsInterop::IsFullscreenAdVisible;
    SceneLinks::subscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged += h; };
    SceneLinks::unsubscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged -= h; };
    SceneLinks::showInterstitial = &AdsManager::ShowInterstitial;
    // Seam: the banner lifecycle links SceneLinks::overrideBannerSettings when it lands.

    InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
}

void ResetAdsModule() { AdsInterop::Reset(); }

}  // namespace QLM
