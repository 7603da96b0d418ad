#pragma once
// The older static facade over the ads manager, kept for older callers; the leading boolean of the
// banner and show calls plays no part.
#include <string>

#include "services/ads/ads_manager.h"

namespace QLM {

class ManagerGoogle {
public:
    static bool Show(AdKind type, const std::string& /*network*/) { return AdsManager::Show(type); }
    static bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
    static void HideSmallBanner(bool /*not_used_arg*/) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool /*not_used_arg*/, BannerPosition ad_pos) { AdsManager::ShowSmallBanner(ad_pos); }
    static bool ShowInterstitial(bool /*not_used_arg*/, bool /*ignore_delay*/) { return AdsManager::ShowInterstitial(false); }
    static void ShowFullscreenBanner(bool /*not_used_arg*/, bool /*ignore_delay*/) { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd(bool /*not_used_arg*/, bool /*ignore_delay*/) { return AdsManager::ShowRewardedVideoAd(false); }
};

}  // namespace QLM
