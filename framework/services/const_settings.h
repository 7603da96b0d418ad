#pragma once
// The application's alias, its store links with referral parameters and its numeric version.
#include <cstdint>
#include <string>

#include "engine/platform/application.h"

namespace QLM {

class ConstSettings {
public:
    // Configuration: the store addresses and the maker's dynamic-link domain.
    static constexpr const char* kIosStoreAppPage = "https://apps.apple.com/us/app/id";
    static constexpr const char* kAndroidMarketDetails = "market://details?id=";
    static constexpr const char* kDynamicLinkDomain = "https://qlm.page.link/";

    // iOS: the track id of the running application's store record (when it has one whose bundle id
    // is this application's identifier), else empty; elsewhere the application's identifier.
    static std::string GetApplicationAlias();
    static std::string GetApplicationAlias(engine::RuntimePlatform platform);
    // The store page of the alias: iOS web page, Android market link, nothing on the desktop.
    static std::string GetMarketURL(const std::string& app_alias);
    // The store page with referral parameters (empty medium or campaign are left out).
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source, const std::string& utm_medium,
                                  const std::string& utm_campaign, const std::string& bundleName);
    static std::string GetApplicationMarketURL();
    // The decimal digits of the version text joined and read as a number ("1.2.3" gives 123); an
    // empty text, one without digits or one above the 32-bit range gives 1.
    static std::uint32_t GetVersionNumber();
    static std::uint32_t GetVersionNumber(const std::string& version_str);

    // Where the iOS track id comes from: the running application's store record unless replaced
    // (tests; null gives the store record back). Receives the application's identifier.
    using TrackIdSource = std::string (*)(const std::string& identifier);
    static void SetTrackIdSource(TrackIdSource source);
};

}  // namespace QLM
