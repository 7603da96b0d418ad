/*
 * Reduces three ads manager events to one BannerUpdated call. UpdateBannerPanel reads visibility,
 * size and position afresh from AdsManager each time, so the listener keeps no banner state that
 * could go stale.
 */
#include "services/ads/banner_listener.h"

#include "services/ads/ads_manager.h"

namespace QLM {

void BannerListener::OnEnable() {
    // Reports the present state first, because a banner already on screen raises no event for a
    // listener enabled later.
    UpdateBannerPanel();
    AdsManager::OnAdsEnabled += engine::Action<bool>(this, &BannerListener::OnAdsEnabled);
    AdsManager::OnBannerHidden += engine::Action<>(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown += engine::Action<>(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnDisable() {
    // Each Action is rebuilt from the same object and method as in OnEnable, which is how the
    // subscription is found.
    AdsManager::OnAdsEnabled -= engine::Action<bool>(this, &BannerListener::OnAdsEnabled);
    AdsManager::OnBannerHidden -= engine::Action<>(this, &BannerListener::UpdateBannerPanel);
    AdsManager::OnBannerShown -= engine::Action<>(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnAdsEnabled(bool /*enabled*/) { UpdateBannerPanel(); }

void BannerListener::UpdateBannerPanel() {
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
    else
        BannerUpdated({0, 0}, GetAnchor(BannerPosition::BottomCenter));
}

engine::Vector2 BannerListener::GetAnchor(engine::BannerPosition position) { return engine::BannerAnchor(position); }

}  // namespace QLM
