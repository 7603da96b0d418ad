#pragma once
// Base of the rate-me scene offers: redirects a scene change to "RateMeScene", shows the dialogue
// there and, once it closes, goes on to the scene the change was heading for. Dropped where the
// dialogue cannot show (neither a mobile platform nor the editor). Consulted after the sleepless
// screen (80) and before preloading (40) and the interstitial (-300): a redirect shows no
// interstitial.
#include <string>

#include "framework/scenes/scene_offer_base.h"

namespace RateMePlugin {

class RataMeBaseOffer : public QLM::SceneOfferBase {
public:
    static constexpr int kPriority = 50;

    int priority() const override { return kPriority; }
    bool IsEmpty() override;
    // The base rule (online, the scene listed), the three hooks and the module's answers so far.
    bool CanBeShown(const std::string& current_scene) override;
    QLM::OfferReply OnShow(const std::string& current_scene) override;

    // Obsolete hooks: true, nothing, true.
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

    // The module's close: stops listening and switches to the suspended scene.
    void OnCloseDialog(bool positive);
};

}  // namespace RateMePlugin
