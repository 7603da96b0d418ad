/*
 * Offers a promotional interstitial on a scene change and shows it through the ads manager's promo
 * manager. TryShow walks a chain of checks and replies Skipped at the first that fails, so the
 * visible flag, the shown event and OnShow are touched only once an ad is ready.
 */
#include "services/ads/premium_inter_ad_base_offer.h"

#include "engine/platform/mediation_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_interop.h"
#include "services/ads/ads_manager.h"

namespace QLM {

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == SceneLoaderBase::zero_scene || AdsInterop::AllowAdditionalAd()) return false;
    auto scenes = ScenesList();
    // A missing list counts as an empty one: no scene qualifies.
    return scenes && scenes->count(current_scene) > 0;
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    AdsManager::Manager promo = AdsManager::promo();
    if (!promo) {
        AdsManager::Log("Show Promo Interstitial failed. Promo Ads Manager bridge not initialized");
        return OfferReply::Skipped;
    }
    if (AdsInterop::IsFullscreenAdVisible()) {
        AdsManager::LogWarning("Show Promo Interstitial failed. Fullscreen Ad already visible");
        return OfferReply::Skipped;
    }
    if (!promo->IsReadyAd(AdKind::Interstitial)) return OfferReply::Skipped;
    // Raised before the ad is asked for, so listeners of the event below already find a fullscreen
    // ad marked visible.
    AdsInterop::SetFullscreenAdVisible(true);
    AdsManager::InterstitialShownEvent().Invoke();
    AdsManager::Log("Call Show Promo Interstitial");
    promo->ShowAd(AdKind::Interstitial);
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace QLM
