/*
 * Chooses the card for the SDK's last-page ad: a cached one, the publisher's default, or one for
 * an application of the current account. Init either settles for the cache or sets the default and
 * starts two lookups, whose results arrive in OnMostImportantAppLoaded and then
 * OnApplicationInfoLoaded. The last step builds the destination, hands over the card and saves it
 * as JSON for TryInitFromCache. Failures after the first lookup fall back to the cache through
 * Fail. The main mediation manager has to exist before Init, as it receives the cards.
 */
#include "services/ads/last_page_ad.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/exception.h"
#include "engine/data/atomic_file.h"
#include "engine/platform/mediation_manager.h"
#include "framework/services/utils.h"
#include "framework/store/store_addresses.h"
#include "services/ads/ads_manager.h"
#include "services/ads/publisher.h"

namespace QLM {

namespace {

using Json = nlohmann::ordered_json;

// Already percent-encoded, because the whole campaign text is the value of the single referrer
// parameter: %3D stands for = and %26 for &. Left plain, each & would start a new parameter of the
// store address. The deep-link tag below is made of separate parameters and stays plain.
constexpr const char* kReferrer = "&referrer=utm_source%3DQLMTargetAd%26utm_medium%3Dqlm_lastpage%26utm_campaign%3D";
constexpr const char* kDeepLinkTag = "&utm_source=QLMTargetAd&utm_medium=qlm_lastpage&utm_campaign=";

LastPageAd::Lookups& CurrentLookups() {
    // Built on first use, then shared by all steps; SetLookups overwrites it in place.
    static LastPageAd::Lookups lookups = LastPageAd::DefaultLookups();
    return lookups;
}

bool OnAndroid() { return Utils::GetTargetPlatform() == engine::RuntimePlatform::Android; }

void SetCard(const engine::LastPageAdContent& card) {
    // Without a main manager the card is dropped silently.
    if (auto manager = engine::AdsSdk::MainManager()) manager->SetLastPageAdContent(card);
}

// Warns, then the cached card if there is one.
void Fail(const std::string& why) {
    AdsManager::LogWarning("Last Page Ad init failed: " + why);
    LastPageAd::TryInitFromCache();
}

std::string IOSAppPage(const std::string& track_id) { return StoreAddresses::IOS() + "/us/app/id" + Utils::PercentEncode(track_id); }

// The store or deep-link address of the application, empty (warned) when its id is missing.
std::string Destination(const ApplicationInfo& info) {
    // Each platform needs its own id: Android the bundle id, iOS the iTunes id. Fail has already
    // run when an empty address is returned, so the caller only has to stop.
    if (OnAndroid()) {
        if (info.bundleId.empty()) {
            Fail("Target Application bundle ID is empty");
            return {};
        }
        return StoreAddresses::Android() + "/store/apps/details?id=" + Utils::PercentEncode(info.bundleId) + kReferrer +
               Utils::PercentEncode(engine::Application::Identifier());
    }
    if (info.trackId.empty()) {
        Fail("Target Application iTunes ID is empty");
        return {};
    }
    // The deep link also needs the bundle id for its ibi parameter; without one the plain store
    // page serves.
    if (info.bundleId.empty()) return IOSAppPage(info.trackId);
    auto own = CurrentLookups().current();
    const std::string track = Utils::PercentEncode(info.trackId);
    // For track id 123 the host contains 123, link ends in /us/app/id123 and isi is 123. The
    // campaign is the running application's own track id, left empty when that is unknown.
    return std::string(Publisher::kDeepLinkHostStart) + track + Publisher::kDeepLinkHostEnd + "?link=" + IOSAppPage(info.trackId) +
           "&ibi=" + Utils::PercentEncode(info.bundleId) + "&isi=" + track + kDeepLinkTag +
           (own ? Utils::PercentEncode(own->trackId) : std::string()) + "&efr=1";
}

std::string ShortText(const std::string& text) {
    // Counts code points, not bytes, so a multi-byte character is never split. A text of exactly
    // kTextLimit passes uncut.
    if (Utils::CodePointCount(text) <= LastPageAd::kTextLimit) return text;
    return Utils::CutCodePoints(text, LastPageAd::kTextCut) + "...";
}

}  // namespace

LastPageAd::Lookups LastPageAd::DefaultLookups() {
    Lookups lookups;
    lookups.current = &ApplicationInfo::GetCurrent;
    lookups.most_important_app = [](engine::RuntimePlatform platform, const std::string& account_id, AccountInfo::Result result) {
        std::make_shared<AccountInfo>(platform, std::move(result))->LoadMostImportantApp(account_id);
    };
    lookups.app_info = [](engine::RuntimePlatform platform, const ApplicationInfo& preset, const std::string& url,
                          ApplicationInfoLoader::Result result) {
        auto loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
        // The preset goes in before the load starts, so the loader already holds the id that was
        // looked up.
        loader->info = preset;
        loader->LoadAppInfo(url);
    };
    return lookups;
}

void LastPageAd::SetLookups(Lookups lookups) { CurrentLookups() = std::move(lookups); }

std::string LastPageAd::CachePath() { return (std::filesystem::path(engine::Application::TemporaryCachePath()) / kCacheFile).string(); }

engine::LastPageAdContent LastPageAd::DefaultCard() {
    std::string developer_page = OnAndroid() ? StoreAddresses::Android() + Publisher::kAndroidDeveloperPath
                                             : StoreAddresses::IOS() + Publisher::kIOSDeveloperPath;
    return {Publisher::kName, Publisher::kTagline, developer_page, Publisher::kPromoImageURL, Publisher::kIconURL};
}

void LastPageAd::Init() {
    bool due = Utils::HasTimePassed(kUpdateTimeKey, kRefreshDays, true);
    bool offline = engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable;
    // The cache is enough when no refresh is due or the device is offline. If it cannot be used,
    // the lookups run anyway, even before the refresh time.
    if ((!due || offline) && TryInitFromCache()) return;

    // Set before the lookups, so the ad has content while they run and keeps it if they fail and
    // no cached card can be used.
    SetCard(DefaultCard());
    std::optional<ApplicationInfo> current = CurrentLookups().current();
    if (!current) {
        AdsManager::LogWarning("Last Page Ad init failed: AppStore info of current Application not found");
        return;
    }
    if (current->accountId().empty()) {
        AdsManager::LogWarning("Last Page Ad init failed: Acount ID for current Application not found");
        return;
    }
    CurrentLookups().most_important_app(Utils::GetTargetPlatform(), current->accountId(), &LastPageAd::OnMostImportantAppLoaded);
}

void LastPageAd::OnMostImportantAppLoaded(const std::optional<std::string>& appId) {
    if (!appId || appId->empty()) return Fail("Target Application ID not found");
    ApplicationInfo preset;
    std::string url;
    const engine::SystemLanguage language = engine::Application::SystemLanguage();
    // The id found is a bundle id on Android and an iTunes id on iOS. It is stored in the field
    // that Destination requires for that platform.
    if (OnAndroid()) {
        url = ApplicationInfoLoader::GetAndroidAppInfoURL(*appId, language);
        preset.bundleId = *appId;
    } else {
        url = ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(*appId, language);
        preset.trackId = *appId;
    }
    CurrentLookups().app_info(Utils::GetTargetPlatform(), preset, url, &LastPageAd::OnApplicationInfoLoaded);
}

void LastPageAd::OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info) {
    if (!info) return Fail("Target Application Info not loaded");
    std::string destination = Destination(*info);
    if (destination.empty()) return;
    engine::LastPageAdContent card{info->name(), ShortText(info->description), destination, info->imageURL(), info->iconURL()};

    // Reached only with a usable destination; the failing paths return before the refresh time is
    // stored.
    Utils::SetCurrentTimeToPref(kUpdateTimeKey);
    SetCard(card);
    // Saving follows SetCard, so a failed write does not cost the card already handed over.
    Utils::TryCall("Save Last Page Ad Content to cache", [&] {
        Json doc{{"headline", card.headline},
                 {"adText", card.adText},
                 {"destinationURL", card.destinationURL},
                 {"imageURL", card.imageURL},
                 {"iconURL", card.iconURL}};
        std::string error;
        // The replace handler substitutes invalid UTF-8 in names or descriptions, where the
        // default handler would throw. The -1 writes the JSON without line breaks.
        if (!engine::WriteFileAtomically(CachePath(), doc.dump(-1, ' ', false, Json::error_handler_t::replace), error))
            throw engine::Exception(error);
    });
}

bool LastPageAd::TryInitFromCache() {
    std::error_code ec;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(CachePath(), ec)) return false;
    bool used = false;
    Utils::TryCall("Read Last Page Ad Content from Cache", [&] {
        std::ifstream in(CachePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Broken JSON, a missing key or a value that is not a string throws here or below, before
        // SetCard, so a damaged file never yields a partial card and `used` stays false.
        Json doc = Json::parse(text.str());
        engine::LastPageAdContent card{doc.at("headline").get<std::string>(), doc.at("adText").get<std::string>(),
                                       doc.at("destinationURL").get<std::string>(), doc.at("imageURL").get<std::string>(),
                                       doc.at("iconURL").get<std::string>()};
        // Leaves only the lambda. A card without a destination counts as no cache, which lets Init
        // go on to the lookups.
        if (card.destinationURL.empty()) return;
        SetCard(card);
        AdsManager::Log("Last Page Ad init from cache");
        used = true;
    });
    return used;
}

}  // namespace QLM
