// The first play in the desktop window: menu, owl, play, the whole intro and the map, by the
// script the headless run ships, through the window's own input and drawing.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using FirstPlayWindowTest = AppTest;

TEST_F(FirstPlayWindowTest, MenuIntroAndMapPlayInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"first_play_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/first-play.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
