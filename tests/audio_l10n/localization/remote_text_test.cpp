// Text tables at an https address: download, cache per application version, and every way a
// download can fail, against a loopback HTTPS server of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio_l10n/audio_fixture.h"
#include "engine/data/prefs.h"
#include "engine/platform/http_client.h"
#include "framework/settings/qlm_settings.h"
#include "localization/languages.h"
#include "localization/loadable_lang_text.h"
#include "localization/localization_manager.h"
#include "support/http_test_server.h"

namespace QLM {
namespace {

namespace fs = std::filesystem;
using L = Language;

constexpr const char* kEnglish = R"({"data": [{"key": "play_btn", "text": "Play"}]})";
constexpr const char* kRussian = R"({"data": [{"key": "play_btn", "text": "Играть"}]})";

class RemoteTextTest : public testing::AudioTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        settings_ = R"({"locale_text_format": "JsonSingleRoot", "text_download_timeout": )" + std::to_string(timeout_) +
                    R"(, "localized_text_path": {"prefix": ")" + server.Url("/texts/") + R"(", "postfix": ""}})";
        AudioTest::SetUp();
        engine::Application::SetDataDir(prefs_.String());
        engine::HttpClient::TrustCertificate(server.Certificate());
    }

    // Frames until `done` holds, at most `limit` seconds of wall time (the server is real; a loaded
    // sanitizer run can take many times the client's own time-outs).
    template <class Pred>
    bool StepUntilDone(Pred done, double limit = 60) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // One load of the English table outside the manager, as a run of the game makes it.
    bool LoadEnglish() {
        bool called = false, loaded = false;
        auto loadable = std::make_shared<LoadableLangText>(
            QLMSettings::Settings().localized_text_path, TextFormat::JsonSingleRoot,
            [&](std::shared_ptr<LocalizationText> table, bool ok, L) {
                called = true;
                loaded = ok && table && (*table)("play_btn") == "Play";
            },
            L::English);
        loadable->LoadAsync();
        EXPECT_TRUE(StepUntilDone([&] { return called && loadable->isDone(); }));
        return loaded;
    }
    fs::path CacheFile(const std::string& version) const {
        return fs::path(engine::Application::TemporaryCachePath()) / "CachedText" / ("english" + version + ".t");
    }
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries)
            n += e.type == engine::LogType::Warning && e.message.find(text) != std::string::npos;
        return n;
    }

    testsupport::HttpTestServer server{true};
    float timeout_ = 10;  // the settings' text_download_timeout
};

TEST_F(RemoteTextTest, TheFirstRunDownloadsTheNextReadsTheCacheAndANewVersionDownloadsAgain) {
    server.Body("/texts/english.json", kEnglish);

    StartLocalization();
    ASSERT_TRUE(StepUntilDone([] { return LocalizationManager::loaded_text_lang() == L::English; }));
    Frames(2);  // the cache is written a frame later
    EXPECT_EQ(server.Requests("/texts/english.json"), 1);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    ASSERT_TRUE(fs::exists(CacheFile("1.0.0")));

    EXPECT_TRUE(LoadEnglish());
    EXPECT_EQ(server.Requests("/texts/english.json"), 1);

    engine::Application::SetVersion("1.0.1");
    EXPECT_TRUE(LoadEnglish());
    Frames(2);
    EXPECT_EQ(server.Requests("/texts/english.json"), 2);
    EXPECT_TRUE(fs::exists(CacheFile("1.0.1")));
    EXPECT_TRUE(fs::exists(CacheFile("1.0.0")));  // older files stay
}

TEST_F(RemoteTextTest, ACorruptCacheIsDeletedAndTheTableFetchedAgain) {
    server.Body("/texts/english.json", kEnglish);
    testing::WriteFile(CacheFile("1.0.0"), "{\"data\": [trunc");

    EXPECT_TRUE(LoadEnglish());
    Frames(2);

    EXPECT_EQ(server.Requests("/texts/english.json"), 1);
    EXPECT_EQ(Errors("LoadableLangText: could not read " + CacheFile("1.0.0").string()), 1);
    std::ifstream in(CacheFile("1.0.0"));
    std::string cached((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(cached, kEnglish);
}

TEST_F(RemoteTextTest, AFailedRussianTableAsksForEnglishOnce) {
    server.Route("/texts/russian.json", {{"status", 404}});
    server.Body("/texts/english.json", kEnglish);
    engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::Russian));

    StartLocalization();
    ASSERT_TRUE(StepUntilDone([] { return LocalizationManager::loaded_text_lang() == L::English; }));

    EXPECT_EQ(server.Requests("/texts/russian.json"), 1);
    EXPECT_EQ(server.Requests("/texts/english.json"), 1);
    EXPECT_EQ(Warnings("LocalizationManager: Text file for Russian not found !"), 1);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

struct FailureCase {
    const char* name;
    nlohmann::json reply;
    float timeout = 10;  // the settings' text_download_timeout
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// A silent server is given up after its 1 s time-out; a server that answers gets the default time,
// so a loaded machine never gives up before its request is read. The Russian table shown before
// comes from its cache.
class RemoteTextFailureTest : public RemoteTextTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        timeout_ = GetParam().timeout;
        RemoteTextTest::SetUp();
        testing::WriteFile(fs::path(engine::Application::TemporaryCachePath()) / "CachedText/russian1.0.0.t", kRussian);
    }
};

TEST_P(RemoteTextFailureTest, AFailedDownloadWarnsCachesNothingAndKeepsThePreviousTable) {
    engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::Russian));
    StartLocalization();
    ASSERT_TRUE(StepUntilDone([] { return LocalizationManager::loaded_text_lang() == L::Russian; }));
    server.Route("/texts/english.json", GetParam().reply);

    Languages::SetLanguage(L::English);
    ASSERT_TRUE(StepUntilDone([this] { return Warnings("Text file for English not found !") > 0; }));
    Frames(2);

    if (GetParam().reply.contains("silent")) {
        // The time-out may end the request before a loaded machine's server has read it.
        EXPECT_LE(server.Requests("/texts/english.json"), 1);
    } else {
        EXPECT_EQ(server.Requests("/texts/english.json"), 1);
    }
    EXPECT_FALSE(fs::exists(CacheFile("1.0.0")));
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::Russian);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
}

INSTANTIATE_TEST_SUITE_P(Failures, RemoteTextFailureTest,
                         ::testing::Values(FailureCase{"NotFound", {{"status", 404}, {"body", "missing"}}},
                                           FailureCase{"EmptyBody", {{"body", ""}}},
                                           FailureCase{"Garbage", {{"body", "<html>oops</html>"}}},
                                           FailureCase{"TwoMebibytes", {{"size", 2 * 1024 * 1024}}},
                                           FailureCase{"SilentServerTimesOut", {{"silent", true}}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteTextTest, APlainHttpAddressIsNoRemoteTable) {
    // Not an https address: it is looked up in the resource folder, where nothing lies.
    LoadableLangText plain(PathInfo("http://127.0.0.1:1/texts/", ""), TextFormat::JsonSingleRoot, {}, L::English);
    EXPECT_FALSE(plain.IsValidURL());
    EXPECT_FALSE(plain.LoadFromResources());
}

}  // namespace
}  // namespace QLM
