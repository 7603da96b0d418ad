/*
 * Turns store JSON into a record and keeps the running application's record in one slot shared by
 * the static methods. GetCurrent answers from that slot, then tries the cache file, then the
 * platform's text resource, and a successful read fills the slot. FromJson throws on text that is
 * not an object, so both reads run it inside Utils::TryCall and check afterwards whether a record
 * arrived.
 */
#include "framework/store/application_info.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/exception.h"
#include "engine/data/resources.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

// Returned by reference so that callers can fill or reset the slot itself. Nothing here locks it.
std::optional<ApplicationInfo>& Current() {
    static std::optional<ApplicationInfo> current;
    return current;
}

// A text, or a whole number (the iOS store sends its ids as numbers).
std::optional<std::string> ReadText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The number 12345 becomes the text "12345", while 1.5, true or null give none, which
    // ReadField logs as an error.
    if (value.is_number_integer()) return value.dump();
    return std::nullopt;
}

void ReadField(const engine::Json& object, const char* key, std::string& field, const std::string& source) {
    auto it = object.find(key);
    // A missing key is normal and passes without a log; the field keeps what it held.
    if (it == object.end()) return;
    if (auto text = ReadText(*it))
        field = std::move(*text);
    else
        engine::LogFieldError(source, key, "a text", &*it);
}

}  // namespace

ApplicationInfo ApplicationInfo::FromJson(const std::string& text, const std::string& source) {
    engine::Json json = engine::Json::parse(text, nullptr, false);
    // Parsing with exceptions off yields a discarded value for malformed text, so broken JSON and
    // a valid non-object such as a list raise the same exception.
    if (json.is_discarded() || !json.is_object()) throw engine::Exception(source + " is not a JSON object");
    return FromJson(json, source);
}

ApplicationInfo ApplicationInfo::FromJson(const engine::Json& object, const std::string& source) {
    ApplicationInfo info;
    if (!object.is_object()) throw engine::Exception(source + " is not a JSON object");
    ReadField(object, "artworkUrl100", info.artworkUrl100, source);
    if (auto it = object.find("ipadScreenshotUrls"); it != object.end()) {
        if (!it->is_array()) {
            engine::LogFieldError(source, "ipadScreenshotUrls", "a list of texts", &*it);
        } else {
            // Entries are judged one by one: a list of "a", 5, "b" keeps "a" and "b" and logs the
            // 5.
            for (const engine::Json& url : *it)
                if (url.is_string())
                    info.ipadScreenshotUrls.push_back(url.get<std::string>());
                else
                    engine::LogFieldError(source, "ipadScreenshotUrls", "a list of texts", &url);
        }
    }
    ReadField(object, "trackName", info.trackName, source);
    ReadField(object, "description", info.description, source);
    ReadField(object, "trackId", info.trackId, source);
    ReadField(object, "artistId", info.artistId, source);
    ReadField(object, "version", info.version, source);
    ReadField(object, "bundleId", info.bundleId, source);
    return info;
}

void ApplicationInfo::ResetCurrent() { Current().reset(); }

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
    if (Current()) return Current();
    const std::filesystem::path cache = std::filesystem::path(engine::Application::TemporaryCachePath()) / kCacheFile;
    std::error_code error;
    // With the error code overload a file system failure counts as no file instead of throwing,
    // and the resource is tried next.
    if (std::filesystem::exists(cache, error)) {
        Utils::TryCall("Read AppStore Info from Cache", [&] {
            std::ifstream in(cache, std::ios::binary);
            if (!in) throw engine::Exception(std::string(kCacheFile) + " cannot be opened");
            std::stringstream text;
            text << in.rdbuf();
            // The slot is assigned only after FromJson returns, so a parse that throws leaves it
            // empty and the check below falls through to the resource.
            Current() = FromJson(text.str(), kCacheFile);
        });
        if (Current()) return Current();
    }
    return GetCurrentFromResources(Utils::GetTargetPlatform());
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(engine::RuntimePlatform platform) {
    // Platforms other than Android and iPhone have no resource and end with none.
    const char* resource = platform == engine::RuntimePlatform::Android        ? kAndroidResource
                           : platform == engine::RuntimePlatform::IPhonePlayer ? kIOSResource
                                                                               : nullptr;
    if (!resource) return std::nullopt;
    auto* asset = engine::Resources::Load<engine::TextAsset>(resource);
    if (!asset || asset->Text().empty()) return std::nullopt;
    std::optional<ApplicationInfo> found;
    Utils::TryCall("Read AppStore Info from Resources", [&] { found = FromJson(asset->Text(), resource); });
    // Only a found record replaces the slot, so a failed read keeps an earlier one. A direct call
    // that succeeds overwrites whatever was there, including a record from the cache file.
    if (found) Current() = found;
    return found;
}

}  // namespace QLM
