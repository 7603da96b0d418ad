#pragma once
// A loadable that holds the next scene until the user's consent was given, then creates the ads
// manager. Nothing in the game queues it: consent is fixed when the manager is created.
#include <memory>
#include <string>

#include "framework/scenes/i_loadable.h"

namespace QLM {

class PauseSceneLoadingToConsent : public ILoadable {
public:
    static constexpr const char* kIdentifier = "UserConsentDialog";
    static constexpr float kProgress = 0.2f;

    std::string identifier() const override { return kIdentifier; }
    bool isDone() const override { return done_; }
    float progress() const override { return kProgress; }
    std::string GetProgressBytesString() override { return {}; }
    // Waits until OnConsent has run.
    std::shared_ptr<engine::Enumerator> GetEnumerator() override;
    void Dispose() override { done_ = true; }

    // Marks it done and creates the ads manager; an exception is logged ("Init Ads Manager").
    void OnConsent();

private:
    bool done_ = false;
};

}  // namespace QLM
