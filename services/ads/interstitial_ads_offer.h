#pragma once
// The game's interstitial offer: no interstitial after the empty scene, the main menu, the rate-me
// scene, the ads box and the intro.
#include "services/ads/interstitial_ads_base_offer.h"

namespace QLM {

class InterstitialAdsOffer : public InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();
    std::optional<std::set<std::string>> ScenesList() override { return not_allowed_interstitial; }

    std::set<std::string> not_allowed_interstitial;
};

}  // namespace QLM
