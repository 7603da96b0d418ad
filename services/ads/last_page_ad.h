#pragma once
// The card of the SDK's last page: a promotion of the publisher's most important application,
// looked up on the publisher's store page and in that application's store record, with a store or
// deep-link address carrying a referral tag. Refreshed at most every two days (online), cached in
// "LastPageAdTargetInfo.json" of the temporary cache folder; every failed step warns and falls
// back to the cache, else the card stays the default one. Started once per run by the ads
// manager's creation.
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/ads_sdk.h"
#include "engine/platform/application.h"
#include "framework/store/account_info.h"
#include "framework/store/application_info.h"
#include "framework/store/application_info_loader.h"

namespace QLM {

class LastPageAd {
public:
    static constexpr const char* kCacheFile = "LastPageAdTargetInfo.json";
    static constexpr const char* kUpdateTimeKey = "LastPageAdTaregetUpdaeTime";
    static constexpr int kRefreshDays = 2;
    static constexpr size_t kTextLimit = 100;
    static constexpr size_t kTextCut = 95;

    static void Init();
    // Hands the cached card to the SDK; false without a usable cache.
    static bool TryInitFromCache();
    static void OnMostImportantAppLoaded(const std::optional<std::string>& appId);
    static void OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info);

    // The store lookups; the framework's by default, a fake in tests.
    struct Lookups {
        std::function<std::optional<ApplicationInfo>()> current;
        std::function<void(engine::RuntimePlatform, const std::string& account_id, AccountInfo::Result)> most_important_app;
        std::function<void(engine::RuntimePlatform, const ApplicationInfo& preset, const std::string& url,
                           ApplicationInfoLoader::Result)>
            app_info;
    };
    static void SetLookups(Lookups lookups);
    static Lookups DefaultLookups();

    static engine::LastPageAdContent DefaultCard();
    static std::string CachePath();
};

}  // namespace QLM
