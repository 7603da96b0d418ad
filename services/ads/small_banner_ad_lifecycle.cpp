/*
 * Passes the banner lifecycle's show and hide requests to the ads manager's current mediation
 * manager, and decides whether this lifecycle may act at all.
 */
#include "services/ads/small_banner_ad_lifecycle.h"

#include "engine/platform/mediation_manager.h"
#include "services/ads/ads_manager.h"

namespace QLM {

void SmallBannerAdLifecycle::InternalShow() {
    if (auto manager = AdsManager::current()) manager->ShowAd(AdKind::Banner);
    else AdsManager::Log("Show banner failed: Internal manager not initialzied");
}

void SmallBannerAdLifecycle::InternalHide() {
    if (auto manager = AdsManager::current()) manager->HideBanner();
}

bool SmallBannerAdLifecycle::IsInternalEnabled() {
    BaseBannerLifecycle* active = AdsManager::smallBannerLifecycle();
    if (!active) {
        AdsManager::Log("Show banner failed: Banner Lifecycle not found");
        return false;
    }
    // Another lifecycle being active is an ordinary state, so this one steps back without a log,
    // unlike the two refusals around it.
    if (active != this) return false;
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
        AdsManager::Log("Show banner failed: Banner manager is disabled");
        return false;
    }
    return true;
}

}  // namespace QLM
