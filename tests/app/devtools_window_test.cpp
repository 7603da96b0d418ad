// The developer window in the desktop window: opened by mouse and keys behind the main menu's
// corner, with the test overlay switched on; the last frame shows both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop_runner.h"
#include "engine/render/texture2d.h"
#include "runner.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace app {
namespace {

using engine::Color32;

TEST(DevtoolsWindowTest, TheCornerThePromptAndTheOverlayWorkByMouse) {
    REQUIRE_DISPLAY_OR_RERUN();
    testsupport::TempFolder data{"devtools_window"};
    Options options;
    options.window_width = 1280;
    options.window_height = 720;
    options.seed = 1;
    options.data_dir = data.Root().string();
    options.screenshot = (data.Root() / "devtools.png").string();
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/devtools-window.scn";
    ASSERT_EQ(RunDesktop(options), 0);
    std::unique_ptr<engine::Texture2D> shot = engine::Texture2D::LoadPNGFile(options.screenshot);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);
    // Pixels from the lower left. The window's own colour shows under its scroll view.
    const Color32 window(0, 53, 53, 255);
    EXPECT_EQ(shot->GetPixel32(100, 60), window);
    // The overlay's button "Hide": 1 % from the left, its top at half the height, 83 × 43.
    const Color32 button = shot->GetPixel32(30, 340);
    EXPECT_TRUE(button.r < 120 && button.g < 120 && button.b < 120) << "the overlay's dark button over the light row";
    // Its block of facts, "Scene: …", in the top-left corner, where the window writes nothing.
    int white = 0;
    for (int y = 695; y < 720; ++y)
        for (int x = 5; x < 90; ++x) white += shot->GetPixel32(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(white, 30) << "the overlay's information block";
}

}  // namespace
}  // namespace app
