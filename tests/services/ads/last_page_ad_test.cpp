/*
 * Follows the last page card from Init through the store lookups to the link, text and cache file
 * it ends with. The lookups are replaced by lambdas that record what was asked and keep the reply
 * callback, so a test decides when, and with what, each step is answered. Init comes first, then
 * app_reply, whose answer starts the lookup that fills info_reply. The cache file, the stored
 * refresh time, the pinned clock and the reachability setting decide whether the cached card is
 * used instead.
 */
#include "services/ads/last_page_ad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ads_fixture.h"
#include "engine/data/prefs.h"
#include "engine/platform/wall_clock.h"
#include "framework/services/utils.h"
#include "framework/store/store_addresses.h"

namespace QLM {
namespace {

// A day in milliseconds, 86,400,000, the unit in which the tests move the wall clock.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

// The store lookups, answered by the test.
class LastPageAdTest : public testing::AdsTest {
protected:
    // The configuration has to be in place before MakeManager, and the lookups before a test calls
    // Init, which uses them at once.
    void SetUp() override {
        AdsTest::SetUp();
        // In test mode the manager leaves the last page to the test.
        engine::AdsSdk::Configure(R"({"manager_ids": ["main"], "test_mode": true})");
        MakeManager();
        StoreAddresses::Set("https://play.store.example", "https://apps.store.example", "https://lookup.store.example");
        // A fixed time keeps the age of the cache independent of when the test runs.
        engine::WallClock::Pin(1'800'000'000'000);
        own.artistId = "store/apps/dev?id=42&hl=ru";
        own.trackId = "111";
        // These lambdas answer nothing by themselves, except for the current application's record.
        // A filled app_reply therefore shows that a lookup has started, and it stays pending until
        // the test calls it.
        LastPageAd::Lookups lookups;
        lookups.current = [this] { return own_present ? std::optional<ApplicationInfo>(own) : std::nullopt; };
        lookups.most_important_app = [this](engine::RuntimePlatform, const std::string& account, AccountInfo::Result result) {
            asked_account = account;
            app_reply = std::move(result);
        };
        lookups.app_info = [this](engine::RuntimePlatform, const ApplicationInfo& preset, const std::string& url,
                                  ApplicationInfoLoader::Result result) {
            asked_url = url;
            asked_preset = preset;
            info_reply = std::move(result);
        };
        LastPageAd::SetLookups(lookups);
    }
    // The clock and the store addresses are shared by the whole process, so they are put back
    // before the next test.
    void TearDown() override {
        engine::WallClock::Unpin();
        StoreAddresses::Set("", "", "");
        AdsTest::TearDown();
    }

    static const engine::LastPageAdContent& Card() { return Sdk()->lastPageAdContent(); }
    static void WriteCache(const std::string& text) { testsupport::WriteFile(LastPageAd::CachePath(), text); }
    static std::string ReadCache() { return testsupport::ReadFile(LastPageAd::CachePath()); }
    // A found application with a record of its own.
    void Answer(const std::string& app_id, ApplicationInfo info) {
        // A failed assertion here leaves only this helper, and the calling test carries on with
        // its own checks.
        ASSERT_TRUE(app_reply);
        // This call must come before info_reply is used, because answering with an id is what
        // makes the code ask for that application's record.
        app_reply(app_id);
        ASSERT_TRUE(info_reply);
        info_reply(info);
    }

    ApplicationInfo own;
    bool own_present = true;
    std::string asked_account, asked_url;
    ApplicationInfo asked_preset;
    AccountInfo::Result app_reply;
    ApplicationInfoLoader::Result info_reply;
};

TEST_F(LastPageAdTest, AFirstRunShowsTheDefaultCardThenTheLookedUpOneAndCachesIt) {
    LastPageAd::Init();
    EXPECT_EQ(Card().headline, LastPageAd::DefaultCard().headline);
    EXPECT_EQ(Card().destinationURL, "https://play.store.example/store/apps/developer?id=Potion+Shop+Games");
    EXPECT_EQ(asked_account, "store/apps/dev?id=42&hl=ru") << "the account path goes as stored";

    ApplicationInfo next;
    next.bundleId = "com.witch.next&x=1";
    next.trackName = "Next Potion";
    for (int i = 0; i < 120; ++i) next.description += "ж";  // two bytes each
    next.SetImageURL("https://media.example/shot.png");
    Answer("com.witch.next&x=1", next);

    // The "&" and "=" inside the id are escaped to %26 and %3D. Left raw, "&x=1" would become a
    // parameter of the link itself.
    EXPECT_EQ(asked_url, "https://play.store.example/store/apps/details?id=com.witch.next%26x%3D1&hl=en");
    EXPECT_EQ(asked_preset.bundleId, "com.witch.next&x=1");
    EXPECT_EQ(Card().headline, "Next Potion");
    // The description of 120 letters is cut to 95 and three dots are added, which makes 98
    // characters. The count is in code points, since the 95 letters alone take 190 bytes.
    EXPECT_EQ(Utils::CodePointCount(Card().adText), 98u);
    // The last five bytes are one whole two-byte letter and three dots, so the cut did not split a
    // character.
    EXPECT_EQ(Card().adText.substr(Card().adText.size() - 5), "ж...");
    // The referrer value is a query string of its own, so its "=" and "&" are escaped to keep it a
    // single parameter of the outer link.
    EXPECT_EQ(Card().destinationURL,
              "https://play.store.example/store/apps/details?id=com.witch.next%26x%3D1"
              "&referrer=utm_source%3DQLMTargetAd%26utm_medium%3Dqlm_lastpage%26utm_campaign%3Dcom.potionshop.witch");
    EXPECT_EQ(Card().imageURL, "https://media.example/shot.png");
    // The stored refresh time is what lets a later start judge the age of the cache written here.
    EXPECT_TRUE(engine::Prefs::HasKey(LastPageAd::kUpdateTimeKey));
    EXPECT_NE(ReadCache().find("\"destinationURL\":\"https://play.store.example/store/apps/details?id=com.witch.next%26x%3D1"),
              std::string::npos);
}

struct CacheCase {
    const char* name;
    std::int64_t refreshed_days_ago;  // -1: never
    bool online;
    const char* cache;  // none when null
    bool from_cache;
};

class LastPageAdCacheTest : public LastPageAdTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(LastPageAdCacheTest, TheCacheServesWhileFreshOrOffline) {
    const CacheCase& c = GetParam();
    if (c.refreshed_days_ago >= 0) {
        // SetCurrentTimeToPref can only stamp the current time, so the clock goes back, the stamp
        // is written and the clock returns. For 3 days the stamp is 259,200,000 ms behind the
        // pinned time.
        engine::WallClock::Advance(-c.refreshed_days_ago * kDay);
        Utils::SetCurrentTimeToPref(LastPageAd::kUpdateTimeKey);
        engine::WallClock::Advance(c.refreshed_days_ago * kDay);
    }
    if (c.cache) WriteCache(c.cache);
    engine::Application::SetInternetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                          : engine::NetworkReachability::NotReachable);
    LastPageAd::Init();
    EXPECT_EQ(Card().destinationURL == "https://cached.example/app", c.from_cache);
    EXPECT_EQ(static_cast<bool>(app_reply), !c.from_cache) << "a lookup starts only without a usable cache";
}

constexpr const char* kCache =
    R"({"headline":"Cached","adText":"t","destinationURL":"https://cached.example/app","imageURL":"","iconURL":""})";
// This parses without error but has no link to open, which is enough to make the cache unusable.
constexpr const char* kEmptyDestination = R"({"headline":"Cached","adText":"t","destinationURL":"","imageURL":"","iconURL":""})";

// A cache refreshed one day ago is fresh and one refreshed three days ago is stale, yet offline
// the stale one is still preferred. Without a usable cache a lookup starts even when offline, as
// NoCacheOffline expects.
INSTANTIATE_TEST_SUITE_P(Cases, LastPageAdCacheTest,
                         ::testing::Values(CacheCase{"FreshCache", 1, true, kCache, true},
                                           CacheCase{"StaleCacheOnline", 3, true, kCache, false},
                                           CacheCase{"StaleCacheOffline", 3, false, kCache, true},
                                           CacheCase{"NoCacheOffline", 3, false, nullptr, false},
                                           CacheCase{"EmptyDestination", 1, true, kEmptyDestination, false},
                                           CacheCase{"DamagedCache", 1, true, "{\"headline\": ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LastPageAdTest, ADamagedCacheIsLoggedAndTheDefaultCardStays) {
    // This is valid JSON with a number where the headline text belongs, so it fails on the value's
    // type and not in the parser, unlike the DamagedCache case.
    WriteCache("{\"headline\": 3}");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    LastPageAd::Init();
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Read Last Page Ad Content from Cache"));
    EXPECT_EQ(Card().headline, LastPageAd::DefaultCard().headline);
}

TEST_F(LastPageAdTest, OnIosTheDeepLinkCarriesTheEscapedIds) {
    // The platform is set before Init because it selects the store and the form of the links.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    LastPageAd::Init();
    EXPECT_EQ(Card().destinationURL, "https://apps.store.example/us/developer/id0000000001");
    ApplicationInfo next;
    next.trackId = "22/2";
    next.bundleId = "com.a b";
    Answer("22/2", next);
    EXPECT_EQ(asked_url, "https://lookup.store.example/us/lookup?id=22%2F2");
    EXPECT_EQ(asked_preset.trackId, "22/2");
    // The target's id appears in the host, the inner link and "isi", each time with "/" as %2F.
    // The campaign is the track id of the current application, 111, not of the target.
    EXPECT_EQ(Card().destinationURL,
              "https://app22%2F2.links.potionshop.example/?link=https://apps.store.example/us/app/id22%2F2"
              "&ibi=com.a%20b&isi=22%2F2&utm_source=QLMTargetAd&utm_medium=qlm_lastpage&utm_campaign=111&efr=1");

    // Calling the kept reply again repeats only the last step. Without a bundle id the card gets
    // the plain store page instead of the deep link.
    next.bundleId.clear();
    info_reply(next);
    EXPECT_EQ(Card().destinationURL, "https://apps.store.example/us/app/id22%2F2");
}

TEST_F(LastPageAdTest, EveryFailedStepWarnsAndFallsBackToTheCache) {
    enum class Step { OwnRecord, Account, AppId, Info, BundleId };
    const struct {
        Step step;
        const char* warning;
    } cases[] = {
        {Step::OwnRecord, "Last Page Ad init failed: AppStore info of current Application not found"},
        {Step::Account, "Last Page Ad init failed: Acount ID for current Application not found"},
        {Step::AppId, "Last Page Ad init failed: Target Application ID not found"},
        {Step::Info, "Last Page Ad init failed: Target Application Info not loaded"},
        {Step::BundleId, "Last Page Ad init failed: Target Application bundle ID is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        own_present = c.step != Step::OwnRecord;
        own.artistId = c.step == Step::Account ? "" : "store/apps/dev?id=42";
        // Emptied so that a round cannot answer through the callback left by the round before.
        app_reply = nullptr;
        log.Clear();
        LastPageAd::Init();
        WriteCache(kCache);  // written after the start: only a fallback reads it
        if (c.step == Step::AppId) app_reply(std::nullopt);
        if (c.step == Step::Info || c.step == Step::BundleId) {
            app_reply("com.next");
            // A default ApplicationInfo counts as loaded but has an empty bundle id, which
            // separates the BundleId step from the Info step.
            info_reply(c.step == Step::Info ? std::nullopt : std::optional<ApplicationInfo>(ApplicationInfo{}));
        }
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
        // The start itself has no lookup to fall back from.
        const bool looked_up = c.step != Step::OwnRecord && c.step != Step::Account;
        // The first two steps fail inside Init, before the cache file exists, so they cannot show
        // the cached card. The other three fail in a reply, when the file is there to be read.
        EXPECT_EQ(Card().destinationURL == "https://cached.example/app", looked_up);
        // A file left behind would be found by the next round's Init itself.
        std::filesystem::remove(LastPageAd::CachePath());
    }
}

}  // namespace
}  // namespace QLM
