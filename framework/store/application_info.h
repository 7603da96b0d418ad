#pragma once
// An application's record in an app store. The field names are the keys of its JSON form; keys
// that are not fields are ignored, missing keys keep the defaults.
//
// The running application's record comes from "AppStoreInfo.json" in the temporary cache folder
// when that file is there and readable, else from the platform's text resource
// ("AndroidAppStoreInfo", "iOSAppStoreInfo"); once found it is kept for the run, and until then
// every call looks again.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_read.h"
#include "engine/platform/application.h"

namespace QLM {

struct ApplicationInfo {
    static constexpr const char* kCacheFile = "AppStoreInfo.json";
    static constexpr const char* kAndroidResource = "AndroidAppStoreInfo";
    static constexpr const char* kIOSResource = "iOSAppStoreInfo";

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    std::string artistId;  // the developer account: an iOS account id, or the Android developer page path
    std::string version;
    std::string bundleId;

    const std::string& name() const { return trackName; }
    void SetName(std::string value) { trackName = std::move(value); }
    const std::string& iconURL() const { return artworkUrl100; }
    void SetIconURL(std::string value) { artworkUrl100 = std::move(value); }
    const std::string& accountId() const { return artistId; }
    void SetAccountId(std::string value) { artistId = std::move(value); }
    // The first screenshot, or empty; setting replaces the list with the one address.
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string value) { ipadScreenshotUrls = {std::move(value)}; }

    // The running application's record, or none.
    static std::optional<ApplicationInfo> GetCurrent();
    // Forgets the record read, so the next GetCurrent reads anew (between tests).
    static void ResetCurrent();
    // The platform's shipped record (Android and iPhone only), kept as the current one when found.
    static std::optional<ApplicationInfo> GetCurrentFromResources(engine::RuntimePlatform platform);

    // A record from a JSON object; a field of the wrong type is logged (naming `source`) and keeps
    // its default, and the store's numeric ids read as their decimal text. Raises
    // engine::Exception for text that is not a JSON object.
    static ApplicationInfo FromJson(const std::string& text, const std::string& source);
    static ApplicationInfo FromJson(const engine::Json& object, const std::string& source);
};

}  // namespace QLM
