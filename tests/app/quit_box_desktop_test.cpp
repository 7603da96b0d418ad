// The quit question of the main menu in the desktop window: Escape opens it, a mouse click on
// "Cancel" removes it, one on "OK" ends the game. The game's own resource folder, a 1280 × 720
// window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop_runner.h"
#include "engine/core/time.h"
#include "engine/render/texture2d.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using engine::Color32;
using engine::Texture2D;

constexpr const char* kBox = "ServiceContainer/ServiceCanvas/WarningPanel(Clone)/Panel";
// The service canvas scales its 800 × 600 reference by 1.2 here: the 720 × 400 frame spans
// x 208..1072, y 120..600; its message lies across y 380..480, its buttons across y 144..240
// with a gap of the frame's colour at x 640.
constexpr int kFrameX = 640, kFrameY = 200;

class QuitBoxDesktopTest : public AppTest {
protected:
    // Runs the desktop game on the script, which first waits (with room for a slow machine) for
    // the main menu to settle and opens the box.
    std::unique_ptr<Texture2D> Run(const std::string& then) {
        root_.Write("script.scn", "wait 2.5\nexpect scene MainMenu\nkey back\nframes 20\n" + then);
        Options options;
        options.window_width = 1280;
        options.window_height = 720;
        options.data_dir = (root_ / "data").string();
        options.screenshot = (root_ / "shot.png").string();
        options.script = (root_ / "script.scn").string();
        exit_code_ = RunDesktop(options);
        return Texture2D::LoadPNGFile(options.screenshot);
    }

    static bool FrameColour(Color32 c) { return c.r > 55 && c.r < 100 && c.g < 50 && c.b > 85 && c.b < 130; }
    static bool White(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static int WhiteInMessage(const Texture2D& shot) {
        int n = 0;
        for (int y = 380; y < 480; ++y)
            for (int x = 260; x < 1020; ++x) n += White(shot.GetPixel32(x, y)) ? 1 : 0;
        return n;
    }

    testsupport::TempFolder root_{"quit_box"};
    int exit_code_ = -1;
};

TEST_F(QuitBoxDesktopTest, EscapeShowsTheQuestionInTheWindow) {
    REQUIRE_DISPLAY_OR_RERUN();
    auto shot = Run("");
    ASSERT_EQ(exit_code_, 0);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1280);
    EXPECT_TRUE(FrameColour(shot->GetPixel32(kFrameX, kFrameY))) << "the frame";
    EXPECT_TRUE(FrameColour(shot->GetPixel32(220, 590))) << "its corner";
    EXPECT_FALSE(FrameColour(shot->GetPixel32(150, 360))) << "the dim background beside it";
    EXPECT_GT(WhiteInMessage(*shot), 100) << "the question is written";
}

TEST_F(QuitBoxDesktopTest, AClickOnCancelRemovesIt) {
    REQUIRE_DISPLAY_OR_RERUN();
    auto shot = Run(std::string("tap ") + kBox + "/CancelButton\nwait 0.7\nexpect inactive " + kBox + "\n");
    ASSERT_EQ(exit_code_, 0);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(FrameColour(shot->GetPixel32(kFrameX, kFrameY)));
    EXPECT_EQ(WhiteInMessage(*shot), 0);
}

TEST_F(QuitBoxDesktopTest, AClickOnOkEndsTheGame) {
    REQUIRE_DISPLAY_OR_RERUN();
    Run(std::string("tap ") + kBox + "/AcceptButton\nframes 600\n");
    EXPECT_EQ(exit_code_, 0);
    EXPECT_LT(engine::Time::FrameCount(), 500) << "the run ended at the click, not after the script's frames";
}

}  // namespace
}  // namespace app
