#pragma once
// The scene offer that shows an interstitial between two scenes, consulted last: it answers
// ShowWithAds when the scene being left allows it and the ads manager accepted to show one, and
// the transition then waits until the ad closes.
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    static constexpr int kPriority = -300;

    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() override { return {}; }

    // Never after "InitScene"; otherwise after every scene not in ScenesList (after every scene
    // when there is no list).
    virtual bool CanBeShown(const std::string& current_scene);
    // Nothing consults it.
    virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }
    // After an interstitial was shown.
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace QLM
