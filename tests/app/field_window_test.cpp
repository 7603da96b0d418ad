// The two field games played in the desktop window, through the window's own input and drawing on
// the runner's seed: the sleeping-pumpkin forest lost by the scenario the headless run ships (the
// won ones play for minutes of frames), the zombie graveyard by a script of its own that taps a
// rising zombie with the mouse.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using FieldWindowTest = AppTest;

Options WindowOptions(const testsupport::TempFolder& data, const std::string& script) {
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + script;
    return options;
}

TEST_F(FieldWindowTest, ALostForestGamePlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"field_window_forest"};
    EXPECT_EQ(RunDesktop(WindowOptions(data, "/tests/scenarios/pumpkin_mine_field_timeout.scn")), 0);
}

TEST_F(FieldWindowTest, AZombieTappedWithTheMouseIsOverwhelmedInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"field_window_graveyard"};
    Options options = WindowOptions(data, "/tests/app/scenarios/graveyard_window.scn");
    options.first_scene = "OverwhelmZombie";
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
