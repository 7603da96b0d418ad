// The shop's scenarios played in the desktop window: the same scripts the headless run ships,
// through the window's own input and drawing, with the headless run's seed.
#include <gtest/gtest.h>

#include <string>

#include "desktop_runner.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using ShopWindowTest = AppTest;

int PlayInWindow(const std::string& scenario, const std::string& folder) {
    testsupport::TempFolder data{folder};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/" + scenario;
    return RunDesktop(options);
}

TEST_F(ShopWindowTest, AnOrderFromTheGreetingToTheLaboratoryPlaysInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    EXPECT_EQ(PlayInWindow("shop-order.scn", "shop_window"), 0);
}

TEST_F(ShopWindowTest, APotionBackFromTheLaboratoryIsDrunkAndTransformsInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    EXPECT_EQ(PlayInWindow("shop-return-eyes.scn", "shop_window_return"), 0);
}

}  // namespace
}  // namespace app
