/*
 * Offers an interstitial on a scene change, judging only the scene being left; the target scene is
 * ignored.
 */
#include "services/ads/interstitial_ads_base_offer.h"

#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_manager.h"

namespace QLM {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == SceneLoaderBase::zero_scene) return false;
    auto scenes = ScenesList();
    return !scenes || scenes->count(current_scene) == 0;
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
    // The scene is tested first, so a forbidden one never sends a request to the ads manager. A
    // refused request also skips the offer.
    if (!CanBeShown(current_scene) || !AdsManager::Show(AdKind::Interstitial)) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace QLM
