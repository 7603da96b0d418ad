// The running application's store record, the store addresses, and the loaders against a
// loopback store.
#include "framework/store/application_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/resources.h"
#include "framework/services/const_settings.h"
#include "framework/store/account_info.h"
#include "framework/store/application_info_loader.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_fixture.h"
#include "framework/store/store_page_reader.h"
#include "framework/store/store_request.h"

namespace QLM::testing {
namespace {

using engine::LogType;
using engine::RuntimePlatform;
using engine::SystemLanguage;

// The empty screenshot list must give an empty image address, the key "unknown" must be ignored,
// and the description is left out to show its default.
constexpr const char* kRecord = R"({"trackName": "Potion Shop", "bundleId": "com.potionshop.witch", "trackId": "77",
                                    "ipadScreenshotUrls": [], "unknown": 1})";

// The current record can come from a cache file or from a resource. The fixture points the assets
// and the data folder at places of the test's own, so that each test decides which of the two
// exist.
class CurrentRecordTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        UseOwnAssets();
        engine::Application::SetDataDir(prefs_.String());
    }
    // Undoes this class's changes before the base class takes down its own. Loaded resources are
    // held by the engine and would otherwise still answer in the next test.
    void TearDown() override {
        engine::Application::Reset();
        engine::Resources::UnloadAll();
        FrameworkTest::TearDown();
    }
    // Built from the same folder and constant as the production code uses, so the file lands where
    // GetCurrent looks.
    std::filesystem::path CacheFile() const {
        return std::filesystem::path(engine::Application::TemporaryCachePath()) / ApplicationInfo::kCacheFile;
    }
};

TEST_F(CurrentRecordTest, WithoutCacheOrResourceThereIsNoneAndTheNextCallLooksAgain) {
    // A miss is not remembered: the file written next is found by the second call without any
    // reset.
    EXPECT_FALSE(ApplicationInfo::GetCurrent());
    WriteFile(OwnAssets() / "AndroidAppStoreInfo.json", kRecord);
    auto found = ApplicationInfo::GetCurrent();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name(), "Potion Shop");
    EXPECT_EQ(found->imageURL(), "") << "no screenshot";
    EXPECT_EQ(found->description, "") << "a missing key keeps its default";

    std::filesystem::remove(OwnAssets() / "AndroidAppStoreInfo.json");
    // Removing the file is not enough, because the engine may still hold the loaded text. With
    // both gone, only the record kept by ApplicationInfo can answer.
    engine::Resources::UnloadAll();
    EXPECT_TRUE(ApplicationInfo::GetCurrent()) << "once found it is kept";
}

TEST_F(CurrentRecordTest, TheCacheFileComesFirstAndADamagedOneIsLoggedAndPassedBy) {
    WriteFile(OwnAssets() / "AndroidAppStoreInfo.json", kRecord);
    // The broken cache file raises a logged exception and the search moves on. The id "77" below
    // shows that the record came from the resource.
    WriteFile(CacheFile(), "{not json");
    auto from_resource = ApplicationInfo::GetCurrent();
    ASSERT_TRUE(from_resource);
    EXPECT_EQ(from_resource->trackId, "77");
    EXPECT_TRUE(log.Contains(LogType::Exception, "Read AppStore Info from Cache"));
}

TEST_F(CurrentRecordTest, AReadableCacheFileIsTheRecord) {
    WriteFile(OwnAssets() / "AndroidAppStoreInfo.json", kRecord);
    // Here trackId is a JSON number, where kRecord has text. Both forms must end up as a string,
    // so 12 becomes "12".
    WriteFile(CacheFile(), R"({"trackName": "From the cache", "trackId": 12})");
    auto current = ApplicationInfo::GetCurrent();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name(), "From the cache");
    EXPECT_EQ(current->trackId, "12");
}

TEST_F(CurrentRecordTest, EachPlatformReadsItsOwnResource) {
    WriteFile(OwnAssets() / "AndroidAppStoreInfo.json", R"({"trackId": "android"})");
    WriteFile(OwnAssets() / "iOSAppStoreInfo.json", R"({"trackId": "ios"})");
    WriteFile(OwnAssets() / "Empty.json", "");
    EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::Android)->trackId, "android");
    EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::IPhonePlayer)->trackId, "ios");
    EXPECT_FALSE(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::LinuxPlayer));

    // This is valid JSON but an array, and a record has to be an object. The unload that follows
    // is needed because the earlier iOS text is already loaded and would be returned again.
    WriteFile(OwnAssets() / "iOSAppStoreInfo.json", "[1, 2]");
    engine::Resources::UnloadAll();
    EXPECT_FALSE(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::IPhonePlayer));
    EXPECT_TRUE(log.Contains(LogType::Exception, "Read AppStore Info from Resources"));
}

TEST(ShippedRecordTest, TheShippedRecordsAreThisApplicationsAndGiveTheIOSTrackId) {
    // An empty path selects the shipped assets. This test has no fixture to restore the engine's
    // state, so it calls Reset itself at the end.
    engine::Application::SetAssetsPath({});
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        auto shipped = ApplicationInfo::GetCurrentFromResources(platform);
        ASSERT_TRUE(shipped);
        // Guards against shipping the store record of a different application.
        EXPECT_EQ(shipped->bundleId, engine::Application::Identifier());
    }
    EXPECT_EQ(ConstSettings::GetApplicationAlias(RuntimePlatform::IPhonePlayer), "1500000017");
    engine::Application::Reset();
}

TEST(StoreAddressTest, LanguagesMapToStoreCodesAndValuesAreEncoded) {
    struct Case {
        SystemLanguage language;
        const char* android;
        const char* ios;
    };
    // The Android code names a language and the iOS code a country's storefront, which is why
    // Japanese is "ja" and "jp", and Swedish "sv" and "se".
    const Case cases[] = {
        {SystemLanguage::Japanese, "ja", "jp"},
        {SystemLanguage::Swedish, "sv", "se"},
        // Not in the table (the engine's list has no Hindi): English and the US storefront.
        {SystemLanguage::Ukrainian, "en", "us"},
        {SystemLanguage::Unknown, "en", "us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(c.language, RuntimePlatform::Android), c.android);
        EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(c.language, RuntimePlatform::IPhonePlayer), c.ios);
    }
    StoreAddresses::Set("https://play.test", "https://apps.test", "https://lookup.test");
    // Unencoded, the "&c=d" would become a parameter of its own. The space turns into %20, "&"
    // into %26 and "=" into %3D, so the whole value stays inside id.
    EXPECT_EQ(ApplicationInfoLoader::GetAndroidAppInfoURL("a b&c=d", SystemLanguage::Russian),
              "https://play.test/store/apps/details?id=a%20b%26c%3Dd&hl=ru");
    // A bare "#" would start a fragment, which is not sent to a server, and the id would be cut to
    // 15.
    EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("15#x", SystemLanguage::Japanese),
              "https://lookup.test/jp/lookup?id=15%23x");
}

// ---- loading over the network ----

class StoreLoaderTest : public StoreTest {
protected:
    // Makes the asynchronous loader look like a plain call: it starts the load, steps frames until
    // the callback has run and returns what was reported. The callback writes to locals by
    // reference, so the wait must come before the return.
    std::optional<ApplicationInfo> Load(engine::RuntimePlatform platform, const std::string& path,
                                        ApplicationInfo preset = {}) {
        bool reported = false;
        std::optional<ApplicationInfo> result;
        auto loader =
            std::make_shared<ApplicationInfoLoader>(platform, [&](const std::optional<ApplicationInfo>& info) {
                reported = true;
                result = info;
            });
        // Set before the load starts, so that fields the page does not supply, such as the bundle
        // id, are already in the record.
        loader->info = preset;
        loader->LoadAppInfo(server.Url(path));
        EXPECT_GE(StepUntil([&] { return reported; }), 0);
        return result;
    }
    std::optional<std::string> Account(engine::RuntimePlatform platform, const std::string& account) {
        int reports = 0;
        std::optional<std::string> result;
        // No variable holds this object, and the temporary pointer is gone at the end of the
        // statement. It has to keep itself alive until it has reported.
        std::make_shared<AccountInfo>(platform, [&](const std::optional<std::string>& id) {
            ++reports;
            result = id;
        })->LoadMostImportantApp(account);
        EXPECT_GE(StepUntil([&] { return reports > 0; }), 0);
        // Two more frames after the first report give a wrongly repeated one the chance to arrive,
        // which the count then catches.
        Frames(2);
        EXPECT_EQ(reports, 1);
        return result;
    }
};

TEST_F(StoreLoaderTest, AnAndroidPageAndAnIOSLookupGiveTheirRecords) {
    server.Body("/store/apps/details?id=com.potionshop.witch&hl=en",
                "<html><img src=\"https://img/icon.png\"><h1 itemprop=\"name\"><b>Potion Shop</b></h1></html>");
    server.Body("/us/lookup?id=1500000017", R"({"results": [{"trackId": 1500000017, "trackName": "Potion Shop"}]})");
    // The page below does not contain the bundle id, so the id in the result can only be this
    // preset one.
    ApplicationInfo preset;
    preset.bundleId = "com.potionshop.witch";

    auto android = Load(RuntimePlatform::Android, "/store/apps/details?id=com.potionshop.witch&hl=en", preset);
    auto ios = Load(RuntimePlatform::IPhonePlayer, "/us/lookup?id=1500000017");

    ASSERT_TRUE(android && ios);
    EXPECT_EQ(android->bundleId, "com.potionshop.witch");
    EXPECT_EQ(android->iconURL(), "https://img/icon.png");
    EXPECT_EQ(ios->trackId, "1500000017");
}

TEST_F(StoreLoaderTest, FailedOrEmptyRepliesReportNoneAndSayWhy) {
    server.Route("/missing", {{"status", 404}});
    server.Body("/empty", "");
    // This route answers with the request's own User-Agent as its body. That text holds no record,
    // so one reply serves both as an unreadable page and as proof of what was sent.
    server.Route("/agent", {{"echo", "User-Agent"}});

    EXPECT_FALSE(Load(RuntimePlatform::Android, "/missing"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Load Application Page error: HTTP 404"));
    EXPECT_FALSE(Load(RuntimePlatform::Android, "/empty"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Application info loaded empty data"));

    EXPECT_FALSE(Load(RuntimePlatform::Android, "/agent")) << "an unreadable page";
    std::ifstream in(std::filesystem::path(engine::Application::TemporaryCachePath()) /
                     StorePageReader::kDiagnosticFile);
    std::stringstream dumped;
    dumped << in.rdbuf();
    EXPECT_EQ(dumped.str(), StoreRequest::kUserAgent)
        << "the page is kept for diagnosis, and the store saw the browser's name";
}

TEST_F(StoreLoaderTest, TheMostImportantAppOfAnAccountAndHostileAccounts) {
    // The link sits at offset 200000 of 250000 characters, so a reader that stops early would miss
    // it. Replacing as many characters as the link has keeps the page's length.
    std::string android_page(250000, 'x');
    const std::string link = "<a href=\"/store/apps/details?id=com.potionshop.witch\">";
    android_page.replace(200000, link.size(), link);
    server.Body("/store/apps/dev?id=555&hl=en", android_page);
    std::string ios_page(150000, 'x');
    // The id stands both in the link and in a targetId whose quotes are written as HTML entities,
    // as they are inside an attribute.
    const std::string app = server.Url("/us/app/potion/id1500000017") + " &quot;targetId&quot;:&quot;1500000017&quot;";
    ios_page.replace(20000, app.size(), app);
    server.Body("/us/developer/id1500000001", ios_page);

    EXPECT_EQ(Account(RuntimePlatform::Android, "store/apps/dev?id=555"),
              std::optional<std::string>("com.potionshop.witch"));
    EXPECT_EQ(Account(RuntimePlatform::IPhonePlayer, "1500000001"), std::optional<std::string>("1500000017"));
    EXPECT_FALSE(Account(RuntimePlatform::Android, "store/apps/dev?id=404"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Load Account page error: HTTP 404"));

    // The successful load above has already asked for this page, so the count is taken now and
    // must be unchanged after the two refused accounts.
    const int asked = server.Requests("/us/developer/id1500000001");
    // An account with a space in it, and an iOS id with a path behind it, give no address to ask.
    // The caller still gets its report, with no value.
    EXPECT_FALSE(Account(RuntimePlatform::Android, "store/apps/dev?id=1 elsewhere"));
    EXPECT_FALSE(Account(RuntimePlatform::IPhonePlayer, "1500000001/../../admin"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Load Account page with NULL operation"));
    EXPECT_EQ(server.Requests("/us/developer/id1500000001"), asked);
}

TEST_F(StoreLoaderTest, WithoutStoreAddressesNothingIsSentAndNoneIsReported) {
    // Replaces the fixture's configuration with an empty one, so no store address is left. The
    // report must still come, or the wait inside Account would fail.
    FrameworkConfig::Set({});
    EXPECT_FALSE(Account(RuntimePlatform::Android, "store/apps/dev?id=555"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Load Account page: no store address is configured; nothing is sent"));
    EXPECT_EQ(engine::HttpClient::OpenRequests(), 0);
}

}  // namespace
}  // namespace QLM::testing
