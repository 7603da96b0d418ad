#pragma once
// Keeps the screen awake in the scenes of its list: on every scene change the sleep timeout becomes
// never-sleep when the target is one of them and 60 seconds otherwise. Never redirects.
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    static constexpr int kPriority = 80;
    static constexpr int kSleepSeconds = 60;

    // Never-sleep when the whole game keeps the screen awake; the offer is then never listed.
    bool IsEmpty() override;
    // Without scenes the offer is invalid and the timeout goes back to 60 seconds.
    bool IsValid() override;
    int priority() const override { return kPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::string OfferScene() override { return {}; }

    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target_scene);

    static void SetSleepTimeout(bool neverSleep);
};

}  // namespace QLM
