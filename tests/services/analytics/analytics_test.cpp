/*
 * Sends events and screen changes through AnalyticsManager and reads back what its two sinks
 * passed to the engine service and the SDK. Both services write their calls as JSON lines to one
 * log file in a temporary folder, which Calls and CallsOf parse again. The file grows during a
 * test, so counts cover everything sent since the start or since the file was removed. The start
 * event waits for the next frame, and tests that run frames have to allow for it.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/platform/analytics_services.h"
#include "engine/platform/application.h"
#include "framework/scenes/scene_links.h"
#include "services/analytics/analytics_engine_log.h"
#include "services/analytics/analytics_sdk_log.h"
#include "services/services_fixture.h"
#include "support/temp_folder.h"

namespace QLM {
namespace {

using Json = nlohmann::json;

// Both sinks subscribed, on Android, writing into a data folder of the test's own.
class AnalyticsTest : public testing::ServicesTest<> {
protected:
    // The folder and platform are set before the sinks subscribe, so whatever they send is written
    // to the test's own folder and counts as sent from Android.
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::SetDataDir(data_.String());
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        AnalyticsEngineLog::Subscrbe();
        AnalyticsSdkLog::Subscribe();
    }

    // The calls the services received, without the engine service's two switches.
    std::vector<Json> Calls() const {
        std::vector<Json> calls;
        // If nothing was sent there may be no file; the stream then yields no lines and the result
        // is empty.
        std::ifstream in(data_ / engine::kAnalyticsLogFile);
        for (std::string line; std::getline(in, line);) {
            Json call = Json::parse(line);
            // The non-const operator[] adds a null "event" to a record that has none. Tests that
            // later read j["event"] through a const reference depend on that key being there.
            if (call["event"].is_string()) calls.push_back(call);
            else if (call["call"] == "SetCurrentScreen") calls.push_back(call);
        }
        return calls;
    }
    std::vector<Json> CallsOf(const char* service) const {
        std::vector<Json> out;
        for (const Json& c : Calls())
            if (c["service"] == service) out.push_back(c);
        return out;
    }

    testsupport::TempFolder data_{"data"};
};

TEST_F(AnalyticsTest, TheEngineServiceIsLimitedBeforeItsSinkSubscribes) {
    EXPECT_TRUE(engine::EngineAnalytics::LimitUserTracking());
    EXPECT_FALSE(engine::EngineAnalytics::DeviceStatsEnabled());
}

TEST_F(AnalyticsTest, NamesOfOneToFortyCharactersPass) {
    const std::string forty(40, 'e');
    const std::string cyrillic_forty = [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "я";
        return s;
    }();
    AnalyticsManager::Log(forty);
    AnalyticsManager::Log(cyrillic_forty);
    // Two names times two services make four calls. The Cyrillic name has 40 characters but 80
    // bytes, so the limit counts characters.
    EXPECT_EQ(Calls().size(), 4u);
    // One name is empty and two have 41 characters. None may reach a service, so the total stays
    // at four.
    for (const std::string& bad : {std::string(), forty + "e", cyrillic_forty + "я"}) {
        log.Clear();
        AnalyticsManager::Log(bad);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Analytics ► Invalid parameter name: Param names can be 1..40 characters long!"))
            << bad;
    }
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(AnalyticsTest, ADesktopRunSendsNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // Running the frame on which the start event falls due makes sure that it is held back too,
    // along with the screen and custom events below.
    Frames(1);  // "StartApplication" is due
    engine::SceneManager::LoadScene("B");
    AnalyticsManager::Log("Custom", AnalyticsFields{{"a", 1}});
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AnalyticsTest, TheStartIsSentOnceOnTheNextFrame) {
    EXPECT_TRUE(Calls().empty());
    Frames(3);
    auto calls = Calls();
    // Three frames have passed, but there is still just one start event for each service.
    ASSERT_EQ(calls.size(), 2u);
    // The dump can be compared as text because nlohmann::json keeps object keys sorted, whatever
    // order the service wrote them in.
    EXPECT_EQ(calls[0].dump(), R"({"call":"CustomEvent","event":"StartApplication","service":"engine-analytics"})");
    EXPECT_EQ(calls[1].dump(), R"({"call":"LogEvent","event":"StartApplication","service":"analytics-sdk"})");
}

TEST_F(AnalyticsTest, AScreenChangeReachesBothServicesWithTheGameMode) {
    // Mode 0 leaves the scene name as it is, mode 2 turns "NewShop" into "NewShop_2", and the
    // scene "None" is not reported at all.
    const struct {
        int game_mode;
        const char* scene;
        const char* screen;  // none for nothing sent
    } cases[] = {{0, "NewShop", "NewShop"}, {2, "NewShop", "NewShop_2"}, {0, "None", nullptr}};
    engine::SceneManager::SetBuildList({"A", "NewShop", "None"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen ? c.screen : "none");
        // Each round starts with a new log, so the counts of one call per service concern only its
        // own scene.
        std::filesystem::remove(data_ / engine::kAnalyticsLogFile);
        AnalyticsManager::game_mode = c.game_mode;
        engine::SceneManager::LoadScene(c.scene);
        Frames(1);
        auto sdk = CallsOf("analytics-sdk");
        auto eng = CallsOf("engine-analytics");
        // The start event goes out on the first frame of the first round and would otherwise be
        // counted with the screen calls.
        std::erase_if(sdk, [](const Json& j) { return j["event"] == "StartApplication"; });
        std::erase_if(eng, [](const Json& j) { return j["event"] == "StartApplication"; });
        if (!c.screen) {
            EXPECT_TRUE(sdk.empty());
            EXPECT_TRUE(eng.empty());
            continue;
        }
        ASSERT_EQ(sdk.size(), 1u);
        EXPECT_EQ(sdk[0]["screen"], c.screen);
        EXPECT_EQ(sdk[0]["class"], "game.scene");
        ASSERT_EQ(eng.size(), 1u);
        EXPECT_EQ(eng[0]["event"], "LogScreen");
        EXPECT_EQ(eng[0]["fields"], Json({{"screen", c.screen}}));
    }
    // The scene buttons reset the mode.
    RegisterAnalyticsModule();
    AnalyticsManager::game_mode = 3;
    SceneLinks::resetGameMode();
    EXPECT_EQ(AnalyticsManager::game_mode, 0);
}

TEST_F(AnalyticsTest, AScreenHookMayRenameAndAThrowingOneIsLogged) {
    // The hook receives the screen name by reference, so assigning to it changes what is sent.
    AnalyticsManager::OnScreenViewLog = [](std::string& message, engine::Scene*) { message = "Renamed"; };
    engine::SceneManager::LoadScene("B");
    AnalyticsManager::OnScreenViewLog = [](std::string&, engine::Scene*) { throw std::runtime_error("hook"); };
    engine::SceneManager::LoadScene("A");
    auto sdk = CallsOf("analytics-sdk");
    // No frame has run here, so the start event is not among the calls. The throwing hook costs
    // only the renaming: its screen is still sent under the scene's own name.
    ASSERT_EQ(sdk.size(), 2u);
    EXPECT_EQ(sdk[0]["screen"], "Renamed");
    EXPECT_EQ(sdk[1]["screen"], "A");
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "AnalyticsManager OnScreenViewLog"));
}

TEST_F(AnalyticsTest, FieldValuesAreMappedForEachService) {
    const std::string long_text = "  " + std::string(150, 't') + "  ";
    AnalyticsManager::Log("Values", AnalyticsFields{{"text", long_text},
                                                    {"float", 3.5f},
                                                    {"none", std::monostate{}},
                                                    {"int", 7},
                                                    {"big", std::int64_t{5'000'000'000}},
                                                    {"flag", true}});
    auto sdk = CallsOf("analytics-sdk");
    ASSERT_EQ(sdk.size(), 1u);
    const Json& p = sdk[0]["parameters"];
    // The spaces are trimmed before the text is cut to 100 characters. Cutting first would leave
    // only 98 letters after the two leading spaces.
    EXPECT_EQ(p["text"], std::string(100, 't'));
    EXPECT_EQ(p["float"], 3.5);
    EXPECT_EQ(p["none"], 0);
    EXPECT_EQ(p["int"], 7);
    EXPECT_EQ(p["big"], 5'000'000'000) << "kept whole, not narrowed to 32 bits";
    EXPECT_EQ(p["flag"], "True");
    // In the order given.
    std::ifstream in(data_ / engine::kAnalyticsLogFile);
    // The order is checked in the raw text because parsing into Json would sort the keys. Each
    // search begins where the last key was found, so a key written too early is not found.
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    size_t at = written.find("\"parameters\"");
    for (const char* key : {"text", "float", "none", "int", "big", "flag"}) {
        size_t next = written.find(std::string("\"") + key + "\":", at);
        EXPECT_NE(next, std::string::npos) << key;
        at = next;
    }

    // The engine service takes no field without a value: that event fails, logged.
    EXPECT_TRUE(CallsOf("engine-analytics").empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "AnalyticsEngineLog ►"));
    AnalyticsManager::Log("Values", AnalyticsFields{{"int", 7}, {"big", std::int64_t{5'000'000'000}}, {"flag", false}, {"f", 1.5f}});
    auto eng = CallsOf("engine-analytics");
    ASSERT_EQ(eng.size(), 1u);
    // The engine service gets the 64-bit value as the text "5000000000", whereas the SDK got a
    // number. The plain int stays a number in both.
    EXPECT_EQ(eng[0]["fields"], Json({{"int", 7}, {"big", "5000000000"}, {"flag", "False"}, {"f", 1.5}}));
}

TEST_F(AnalyticsTest, TheSdkCutsLongEventNamesAtWholeCharacters) {
    // The name is 39 letters and one two-byte letter: 40 characters in 41 bytes. A cut at 40 bytes
    // would split the last letter.
    std::string name;
    for (int i = 0; i < 39; ++i) name += "d";
    name += "я";
    // The sink is called directly because AnalyticsManager refuses names over 40 characters and
    // the cut would never be reached.
    AnalyticsSdkLog::Log(name + "tail", AnalyticsFields{{"a", 1}});
    auto sdk = CallsOf("analytics-sdk");
    ASSERT_EQ(sdk.size(), 1u);
    EXPECT_EQ(sdk[0]["event"], name);
}

}  // namespace
}  // namespace QLM
