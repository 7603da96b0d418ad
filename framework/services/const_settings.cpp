/*
 * Turns the application's alias into a store address and adds referral parameters in the form the
 * platform takes; it also reads a version text as a number. A replaceable function supplies the
 * iOS alias. When no address can be built the result is an empty string, which passes through from
 * the market address to the referral link.
 */
#include "framework/services/const_settings.h"

#include <limits>

#include "engine/core/debug.h"
#include "framework/services/utils.h"
#include "framework/store/application_info.h"

namespace QLM {

namespace {

// The track id of the running application's store record, when the record is this application's.
std::string TrackIdOfCurrentRecord(const std::string& identifier) {
    std::optional<ApplicationInfo> current = ApplicationInfo::GetCurrent();
    // A missing record and one for another bundle id both give an empty id.
    return current && current->bundleId == identifier ? current->trackId : std::string();
}

ConstSettings::TrackIdSource& TrackIds() {
    static ConstSettings::TrackIdSource source = &TrackIdOfCurrentRecord;
    return source;
}

bool IsDesktopPlayer(engine::RuntimePlatform p) {
    return p == engine::RuntimePlatform::OSXPlayer || p == engine::RuntimePlatform::WindowsPlayer;
}

}  // namespace

void ConstSettings::SetTrackIdSource(TrackIdSource source) { TrackIds() = source ? source : &TrackIdOfCurrentRecord; }

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(Utils::GetTargetPlatform()); }

std::string ConstSettings::GetApplicationAlias(engine::RuntimePlatform platform) {
    const std::string& identifier = engine::Application::Identifier();
    if (platform == engine::RuntimePlatform::IPhonePlayer) return TrackIds() ? TrackIds()(identifier) : std::string();
    return identifier;
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    // Checked before the platform, so a too short alias logs an error even on the desktop; a
    // single character counts as too short.
    if (app_alias.size() < 2) {
        engine::Debug::LogError("ConstSettings: GetMarketURL( app_alias ) is empty");
        return {};
    }
    engine::RuntimePlatform platform = Utils::GetTargetPlatform();
    if (IsDesktopPlayer(platform)) return {};
    if (platform == engine::RuntimePlatform::IPhonePlayer) return kIosStoreAppPage + app_alias;
    return kAndroidMarketDetails + app_alias;
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    std::string market = GetMarketURL(app_alias);
    // An empty market address means a refused alias or a desktop player; without a source, medium
    // and campaign are dropped as well.
    if (market.empty() || utm_source.empty()) return market;
    engine::RuntimePlatform platform = Utils::GetTargetPlatform();
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        std::string link = std::string(kDynamicLinkDomain) + "?link=" + kIosStoreAppPage + app_alias;
        if (!bundleName.empty()) link += "&ibi=" + bundleName + "&isi=" + app_alias;
        link += "&utm_source=" + utm_source;
        if (!utm_medium.empty()) link += "&utm_medium=" + utm_medium;
        if (!utm_campaign.empty()) link += "&utm_campaign=" + utm_campaign;
        return link + "&efr=1";
    }
    if (platform == engine::RuntimePlatform::Android) {
        // The referrer value is a query string of its own, so its separators are written as %3D
        // and %26; a plain & would end the value early. Source a with medium b gives
        // utm_source%3Da%26utm_medium%3Db.
        std::string link = market + "&referrer=utm_source%3D" + utm_source;
        if (!utm_medium.empty()) link += "%26utm_medium%3D" + utm_medium;
        if (!utm_campaign.empty()) link += "%26utm_campaign%3D" + utm_campaign;
        return link;
    }
    return market;
}

std::string ConstSettings::GetApplicationMarketURL() {
    std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "qlm_referral", "", alias);
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(engine::Application::Version()); }

std::uint32_t ConstSettings::GetVersionNumber(const std::string& version_str) {
    std::uint64_t value = 0;
    bool digits = false;
    for (char c : version_str) {
        if (c < '0' || c > '9') continue;
        digits = true;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Tested after every digit, so value is at most 4294967295 before the next multiplication
        // and the 64-bit sum cannot overflow; 4294967296 gives 1.
        if (value > std::numeric_limits<std::uint32_t>::max()) return 1;
    }
    // The flag tells 0.0, which gives 0, from a text without digits.
    return digits ? static_cast<std::uint32_t>(value) : 1;
}

}  // namespace QLM
