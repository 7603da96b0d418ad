/*
 * Counts the calls that name a scene of a fixed set and answers yes on two of those counts.
 */
#include "services/rateme/rate_me_offer.h"

#include "engine/core/debug.h"
#include "framework/scenes/scenes.h"
#include "framework/services/utils.h"

namespace RateMePlugin {

using QLM::Scenes;

RateMeOffer::RateMeOffer() {
    for (Scenes scene : {Scenes::PotionLaboratory, Scenes::GhostsCollection, Scenes::OverwhelmZombie, Scenes::PumpkinAttack,
                         Scenes::PumpkinMineField, Scenes::NewShop})
        QLM::Utils::Add(rate_me_after_end, scene);
}

std::string RateMeOffer::OfferScene() { return engine::EnumName(Scenes::RateMeScene); }

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    // An unlisted scene returns before the increment and uses up no count. Two shop exits, one
    // from the map and another from the shop give 1, 2, 2, 3.
    if (!rate_me_after_end.count(current_scene)) return false;
    ++rate_us_counter;
    engine::Debug::Log("RateMe counter: " + std::to_string(rate_us_counter));
    return rate_us_counter == 3 || rate_us_counter == 6;
}

}  // namespace RateMePlugin
