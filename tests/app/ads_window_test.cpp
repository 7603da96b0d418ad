// Interstitials between scenes in the desktop window: the player closes the ad with the mouse.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using AdsWindowTest = AppTest;

TEST_F(AdsWindowTest, TheSwitchAfterTheMapWaitsUntilThePlayerClosesTheInterstitial) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"ads_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/ads-interstitial-window.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
