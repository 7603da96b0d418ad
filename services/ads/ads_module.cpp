#include "services/ads/ads_module.h"

#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_interop.h"
#include "services/ads/ads_manager.h"
#include "services/ads/interstitial_ads_offer.h"

namespace QLM {

void RegisterAdsModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    SceneLinks::isFullscreenAdVisible = &AdsInterop::IsFullscreenAdVisible;
    SceneLinks::subscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged += h; };
    SceneLinks::unsubscribeAdVisibility = [](const engine::Action<bool>& h) { AdsInterop::OnFullscreenAdVisibilityChanged -= h; };
    SceneLinks::showInterstitial = &AdsManager::ShowInterstitial;
    // Seam: the banner lifecycle links SceneLinks::overrideBannerSettings when it lands.

    InitializeSceneOfferAttribute::Mark<InterstitialAdsOffer>();
}

}  // namespace QLM
