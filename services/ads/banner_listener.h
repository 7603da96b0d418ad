#pragma once
// A scene component that follows the banner's size and place: while enabled it is told the
// banner's size in pixels and its screen anchor whenever the banner shows, hides or the enabled ad
// types change (a hidden banner: size 0 at the bottom centre).
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/platform/ads_sdk.h"

namespace QLM {

class BannerListener : public engine::Behaviour {
public:
    virtual void BannerUpdated(engine::Vector2 /*size*/, engine::Vector2 /*anchor*/) {}
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBannerPanel();
    void OnAdsEnabled(bool enabled);
    // The screen point of a banner position, as fractions of the screen.
    static engine::Vector2 GetAnchor(engine::BannerPosition position);
};

}  // namespace QLM
