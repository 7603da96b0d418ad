// The roads of an order played in the desktop window: the scripts the headless run ships, through
// the window's own mouse, keys and drawing, with the headless run's seed. A person closes the ads
// here, so the scripts' `close-ad` taps their "Close". The scripts step the clock by whole frames,
// so the window is drawn as fast as it can be, and small. A picture of every scene the road
// passes goes to the test's temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "desktop_runner.h"
#include "engine/platform/application.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Road {
    const char* scenario;
    std::vector<std::string> scenes;  // the pictures the road leaves, in order
};

nlohmann::json ReadSettings(const std::string& rel) {
    std::ifstream in(std::string(POTIONSHOP_SOURCE_DIR) + "/" + rel);
    return nlohmann::json::parse(in, nullptr, false, true);
}

// The roads start like the game: their settings are the shipped ones, with only the sound log on.
TEST(RoadSettingsTest, TheRoadsPlayOnTheShippedSettingsWithTheSoundLogOn) {
    nlohmann::json road = ReadSettings("tests/scenarios/road.settings.json");
    nlohmann::json shipped = ReadSettings("assets/ProjectSettings.json");
    ASSERT_TRUE(road.is_object());
    ASSERT_TRUE(shipped.is_object());
    EXPECT_EQ(road.value("audio_controller_debug", false), true);
    road["audio_controller_debug"] = shipped.value("audio_controller_debug", false);
    EXPECT_EQ(road, shipped);
}

// The virtual display draws in software: its worker threads only wait on one another on a busy
// machine, so the long roads draw on one.
class RoadWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("LP_NUM_THREADS", "0", 0); }
};

void PlayInWindow(const Road& road) {
    testsupport::TempFolder data{std::string("road_window_") + road.scenario};
    fs::create_directories(data / "shots");
    Options options;
    options.window_width = 640;
    options.window_height = 360;
    options.seed = 1;
    options.data_dir = (data / "prefs").string();
    options.scene_shots = (data / "shots").string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/" + road.scenario;
    engine::Application::SetTargetFrameRate(0);
    ASSERT_EQ(RunDesktop(options), 0);

    std::vector<std::string> shots;
    for (const auto& entry : fs::directory_iterator(data / "shots"))
        if (fs::file_size(entry.path()) > 0) shots.push_back(entry.path().filename().string());
    std::sort(shots.begin(), shots.end());
    std::vector<std::string> expected;
    for (const std::string& scene : road.scenes) {
        std::string number = std::to_string(expected.size() + 1);
        expected.push_back((number.size() < 2 ? "0" : "") + number + "-" + scene + ".png");
    }
    EXPECT_EQ(shots, expected);
}

TEST_F(RoadWindowTest, TheFirstThreeOrdersPlayInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    PlayInWindow({"road-first-order.scn",
                  {"MainMenu", "StartCutScene", "Map", "NewShop", "PotionLaboratory", "NewShop", "RateMeScene",
                   "PotionLaboratory", "Map"}});
}

TEST_F(RoadWindowTest, AMissingIngredientBoughtAtTheStallIsBrewedInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    PlayInWindow({"road-stall.scn",
                  {"MainMenu", "StartCutScene", "Map", "NewShop", "PotionLaboratory", "NewShop", "RateMeScene",
                   "PotionLaboratory", "Map", "Leprikon", "Map", "PotionLaboratory", "NewShop"}});
}

TEST_F(RoadWindowTest, AMissingIngredientWonInAMiniGameIsBrewedInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    PlayInWindow({"road-missing-ingredient.scn",
                  {"MainMenu", "StartCutScene", "Map", "NewShop", "PotionLaboratory", "NewShop", "RateMeScene",
                   "PotionLaboratory", "Map", "PumpkinMineField", "Map", "PotionLaboratory", "NewShop"}});
}

TEST_F(RoadWindowTest, TheWayBackFromEverySceneIsTakenInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    PlayInWindow({"road-back.scn",
                  {"MainMenu", "StartCutScene", "Map", "NewShop", "Map", "NewShop", "PotionLaboratory", "RateMeScene",
                   "Map", "Leprikon", "Map", "PumpkinMineField", "Map", "PumpkinAttack", "Map", "OverwhelmZombie",
                   "Map", "GhostsCollection", "Map", "MainMenu"}});
}

}  // namespace
}  // namespace app
