#pragma once
// The scene offer for promotional interstitials through the SDK's second manager, while ordinary
// interstitials are off: after the scenes of its list (a white list), consulted just above the
// interstitial offer. The game has no subclass of it.
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class PremiumInterAdBaseOffer : public ISceneOffer {
public:
    static constexpr int kPriority = -290;

    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() override { return {}; }

    // Never after "InitScene" nor while ordinary interstitials are allowed; otherwise after the
    // scenes of ScenesList only.
    virtual bool CanBeShown(const std::string& current_scene);
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace QLM
