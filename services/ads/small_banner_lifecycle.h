#pragma once
// The game's banner: never on the rate-me scene, the ads box, the map, the laboratory, the intro
// and the leprechaun's stall; at the bottom right on the main menu, at the bottom centre elsewhere.
#include <map>
#include <set>
#include <string>

#include "services/ads/small_banner_ad_lifecycle.h"

namespace QLM {

class SmallBannerLifecycle : public SmallBannerAdLifecycle {
public:
    SmallBannerLifecycle();

    // The start-up hook after the first scene loaded: makes the game's lifecycle the active one.
    static void StaticAwake();

    bool IsVisibleOnScene(const std::string& scene_name) override;
    BannerPosition GetPositionOnScene(const std::string& scene_name) override;

    std::set<std::string> not_allowed_scenes;
    std::map<std::string, BannerPosition> position_override_scenes;
};

}  // namespace QLM
