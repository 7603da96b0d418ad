// The won sleeping-pumpkin forest played in the desktop window: the scenario the headless run ships,
// on the runner's seed, through the window's own input and drawing.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

TEST(FieldWindowTest, AWonFieldGamePlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"field_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/field_frame_win.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
