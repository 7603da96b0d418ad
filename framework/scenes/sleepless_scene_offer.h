#pragma once
// The game's scenes that keep the screen awake: the shop, the stall, the laboratory and the intro.
#include "framework/scenes/sleepless_scene_base_offer.h"

namespace QLM {

class SleeplessSceneOffer : public SleeplessSceneBaseOffer {
public:
    SleeplessSceneOffer();
    std::optional<std::set<std::string>> ScenesList() override { return slepless_scenes; }

    std::set<std::string> slepless_scenes;
};

}  // namespace QLM
