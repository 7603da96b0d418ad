#pragma once
// Base of the offers that redirect a transition to a scene of their own (the rate-me scene): at
// most once per interval of game time, only when the device is online and the scene being left is
// one of the offer's scenes.
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 120;

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool IsValid() override { return true; }
    // No scenes, no own scene, "None" or an own scene the build cannot load.
    bool IsEmpty() override;

    virtual bool CanBeShown(const std::string& current_scene);
    virtual float Interval(const std::string& current_scene);
    // Redirects the transition to the offer's scene.
    virtual OfferReply OnShow(const std::string& current_scene);
    // The player leaves the offer's scene: the interval starts again.
    virtual OfferReply OnClose();

    // The running transition's target.
    std::string target_scene() const;
    bool IsDelayShowPassed(const std::string& current_scene);
    static bool IsInvalidScenesList(const std::optional<std::set<std::string>>& list);
    bool IsInvalidOfferScene(const std::string& name);
    bool SceneExistInBuild(const std::string& name);

    // Seconds of game time (scaled, so a paused game does not count).
    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

}  // namespace QLM
