#pragma once
// Reads an application's store record from its store page (Android) or the store's lookup (iOS),
// and builds those addresses. Values placed into an address are percent-encoded.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/http_client.h"
#include "framework/store/application_info.h"

namespace QLM {

class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    using Result = std::function<void(const std::optional<ApplicationInfo>& info)>;

    ApplicationInfoLoader(engine::RuntimePlatform platform, Result onLoaded)
        : onLoaded(std::move(onLoaded)), platform(platform) {}
    // Reports once, the record filled from `info` on, or none; the object keeps itself alive until
    // then (make it with std::make_shared). Polled once a frame on the persistent host; an address
    // that cannot be sent reports none on the next frame. Gives the running request, if any.
    std::shared_ptr<engine::HttpRequest> LoadAppInfo(const std::string& url);

    // The Android store's details page of the application in the language.
    static std::string GetAndroidAppInfoURL(const std::string& appId, engine::SystemLanguage lang);
    // The iOS store's lookup of the application in the language's storefront.
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, engine::SystemLanguage lang);
    // The store's code of the language: a language code for Android, a storefront country for iOS.
    static std::string GetLanguageISO2(engine::SystemLanguage lang, engine::RuntimePlatform platform);

    Result onLoaded;
    std::shared_ptr<engine::HttpRequest> operation;
    engine::RuntimePlatform platform;
    ApplicationInfo info;

private:
    void OnAppPageLoaded();
    void Report(const std::optional<ApplicationInfo>& result);
};

}  // namespace QLM
