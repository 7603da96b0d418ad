// The won ghost hunt played in the desktop window: the scenario the headless run ships, on the
// runner's seed, through the window's own mouse and drawing. The window has the headless screen's
// size, so the scenario's presses at screen pixels hold the suction spot on the same world points.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

TEST(GhostsWindowTest, AWonGhostHuntPlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN_ON("2200x1300");
    testsupport::TempFolder data{"ghosts_window"};
    Options options;
    options.window_width = 1920;
    options.window_height = 1080;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/ghosts_collection_win.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
