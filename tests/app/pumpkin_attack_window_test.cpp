// The pumpkin attack in the desktop window (`--first-scene PumpkinAttack`), on the runner's seed,
// its taps through the window's own mouse input and its frames drawn. The shipped scenarios play
// the whole 30 s attack headless; here a short script kills one pumpkin with the mouse.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

TEST(PumpkinAttackWindowTest, APumpkinTappedWithTheMouseDiesInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"pumpkin_attack_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.first_scene = "PumpkinAttack";
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/pumpkin_attack_window.scn";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
