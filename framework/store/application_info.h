#pragma once
// An application's record in an app store. The field names are the keys of its JSON form.
//
// Seam: reading the running application's record (the cache file, the shipped text resources)
// comes with the store version check and store records; until then there is none.
#include <optional>
#include <string>
#include <vector>

namespace QLM {

struct ApplicationInfo {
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
};

}  // namespace QLM
