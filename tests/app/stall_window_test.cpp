// The stall's purchase scenario played in the desktop window: the same script the headless run
// ships, through the window's own input and drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using StallWindowTest = AppTest;

TEST_F(StallWindowTest, AStallPurchaseFromTheMapPlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"stall_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/stall-purchase.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
