#pragma once
// Reads an application's store record from its store page (Android) or the store's lookup (iOS),
// and builds those addresses. Values placed into an address are percent-encoded.
//
// Seam: the page readers come with the store version check and store records; until then every
// load reports none, on the next frame, as a failed request would.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "framework/store/application_info.h"

namespace QLM {

class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Result = std::function<void(const std::optional<ApplicationInfo>& info)>;

    ApplicationInfoLoader(engine::RuntimePlatform platform, Result onLoaded) : onLoaded(std::move(onLoaded)), platform(platform) {}
    // Reports once, the record filled from `info` on; the object keeps itself alive until then
    // (make it with std::make_shared).
    void LoadAppInfo(const std::string& url);

    // The Android store's details page of the application in the language.
    static std::string GetAndroidAppInfoURL(const std::string& appId, engine::SystemLanguage lang);
    // The iOS store's lookup of the application in the language's storefront.
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, engine::SystemLanguage lang);
    // The store's code of the language: a language code for Android, a storefront country for iOS.
    static std::string GetLanguageISO2(engine::SystemLanguage lang, engine::RuntimePlatform platform);

    Result onLoaded;
    engine::RuntimePlatform platform;
    ApplicationInfo info;
};

}  // namespace QLM
