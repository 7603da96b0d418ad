#pragma once
// The lifecycle that drives the SDK's small banner on every scene; the ads manager's default.
#include "services/ads/base_banner_lifecycle.h"

namespace QLM {

class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    bool IsVisibleOnScene(const std::string& /*scene_name*/) override { return true; }
    void InternalShow() override;
    void InternalHide() override;
    // Only while it is the active lifecycle and the Small type is enabled.
    bool IsInternalEnabled() override;
};

}  // namespace QLM
