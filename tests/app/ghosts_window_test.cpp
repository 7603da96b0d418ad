// The won ghost hunt played in the desktop window, through the window's own mouse and drawing, on
// the runner's seed: the twin of the scenario the headless run ships, its finger held on the same
// point of the world.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

TEST(GhostsWindowTest, AWonGhostHuntPlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"ghosts_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/ghosts-collection-win-window.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
