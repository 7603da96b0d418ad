/*
 * Fills the set of scene names that the base class's CanBeShown checks against the scene being
 * left, so leaving one of these brings no interstitial.
 */
#include "services/ads/interstitial_ads_offer.h"

#include "framework/scenes/scenes.h"
#include "framework/services/utils.h"

namespace QLM {

InterstitialAdsOffer::InterstitialAdsOffer() {
    Utils::Add(not_allowed_interstitial, Scenes::None);
    Utils::Add(not_allowed_interstitial, Scenes::MainMenu);
    Utils::Add(not_allowed_interstitial, Scenes::RateMeScene);
    Utils::Add(not_allowed_interstitial, Scenes::HomeADSBox);
    Utils::Add(not_allowed_interstitial, Scenes::StartCutScene);
}

}  // namespace QLM
