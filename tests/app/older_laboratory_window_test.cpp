// The older laboratory's scenario played in the desktop window: every way into the vat through
// the window's own input and drawing, with the headless run's seed. A script steps the window's
// clock by whole frames, so the window is drawn as fast as it can be, and small, since drawing in
// software costs by the pixel.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "engine/platform/application.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

TEST(OlderLaboratoryWindowTest, TheTestPotionIsBrewedByEveryWayInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"older_laboratory_window"};
    Options options;
    options.window_width = 320;
    options.window_height = 180;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/older_laboratory.scn";
    engine::Application::SetTargetFrameRate(0);
    EXPECT_EQ(RunDesktop(options), 0);
}

}  // namespace
}  // namespace app
