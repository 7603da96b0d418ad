#pragma once
// The game's rate-me offer: the 3rd and the 6th counted exit of a run from a play scene (the shop,
// the laboratory, the four mini-games) go through the dialogue. Exits within 120 s of game time
// after the dialogue scene was left are not counted, and neither the internet nor earlier answers
// play a part.
#include <optional>
#include <set>
#include <string>

#include "services/rateme/rata_me_base_offer.h"

namespace RateMePlugin {

class RateMeOffer : public RataMeBaseOffer {
public:
    // The name the class is marked with (the developer window finds it by this name).
    static constexpr const char* kQualifiedName = "RateMePlugin.RateMeOffer";

    RateMeOffer();
    std::optional<std::set<std::string>> ScenesList() override { return rate_me_after_end; }
    std::string OfferScene() override;
    // Counts a listed exit; true on the 3rd and the 6th.
    bool CanBeShown(const std::string& current_scene) override;

    int rate_us_counter = 0;
    std::set<std::string> rate_me_after_end;
};

}  // namespace RateMePlugin
