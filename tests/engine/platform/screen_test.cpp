/*
 * Exercises the static Screen, QualitySettings and ScreenCapture calls and reads the results back
 * through the same classes. Their state is shared, and several tests leave a changed size, level
 * or listener behind, so each test counts on its EngineTest fixture for the starting values, such
 * as 1920 x 1080 and the highest quality level. Refusals show up as unchanged state plus, in some
 * tests, a message caught by a ScopedLogCapture, which has to exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/debug.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class ScreenTest : public EngineTest {};
class QualitySettingsTest : public EngineTest {};
class ScreenCaptureTest : public EngineTest {};

TEST_F(ScreenTest, DefaultsAreALandscapeFullHdScreen) {
    EXPECT_EQ(1920, Screen::Width());
    EXPECT_EQ(1080, Screen::Height());
    EXPECT_FLOAT_EQ(160.0f, Screen::Dpi());
    EXPECT_EQ(ScreenOrientation::LandscapeLeft, Screen::Orientation());
    EXPECT_EQ(ScreenOrientation::Landscape, ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Screen::AutorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::AutorotateToLandscapeRight());
    EXPECT_FALSE(Screen::AutorotateToPortrait());
    EXPECT_FALSE(Screen::AutorotateToPortraitUpsideDown());
    EXPECT_EQ(SleepTimeout::SystemSetting, Screen::SleepTimeout());
}

// Traces the count: the same size gives 0, 1280 x 720 gives 1, a change of mode alone keeps 1, 800
// x 600 gives 2, and after the removal 640 x 480 still leaves 2.
TEST_F(ScreenTest, ResolutionListenersFireOnlyOnARealChange) {
    int calls = 0;
    int id = Screen::AddResolutionChangedListener([&] { ++calls; });
    Screen::SetSize(1920, 1080);  // unchanged
    EXPECT_EQ(0, calls);
    Screen::SetSize(1280, 720);
    EXPECT_EQ(1, calls);
    Screen::SetResolution(1280, 720, false);  // same size, only the mode changes
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(Screen::FullScreen());
    Screen::SetResolution(800, 600, true);
    EXPECT_EQ(2, calls);
    EXPECT_EQ(800, Screen::Width());

    Screen::RemoveResolutionChangedListener(id);
    Screen::SetSize(640, 480);
    EXPECT_EQ(2, calls);
}

TEST_F(ScreenTest, InvalidResolutionIsRefusedWithAWarning) {
    ScopedLogCapture log;
    int calls = 0;
    Screen::AddResolutionChangedListener([&] { ++calls; });
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(0, calls);
    EXPECT_EQ(1920, Screen::Width());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Screen: invalid resolution 0x720"));
}

TEST_F(ScreenTest, AThrowingOrSelfRemovingListenerDoesNotStopTheOthers) {
    ScopedLogCapture log;
    int later = 0;
    int selfId = 0;
    Screen::AddResolutionChangedListener([] { throw std::runtime_error("listener broke"); });
    // The id is known only after the call returns, so the lambda captures selfId by reference and
    // reads it when it fires.
    selfId = Screen::AddResolutionChangedListener([&] { Screen::RemoveResolutionChangedListener(selfId); });
    Screen::AddResolutionChangedListener([&] { ++later; });
    // On this first change a listener leaves the list while the list is being notified, and the
    // one after it must still be called. The second change shows that the throwing listener did no
    // lasting harm, so later ends at 2.
    Screen::SetSize(1024, 768);
    Screen::SetSize(1025, 768);
    EXPECT_EQ(2, later);
    EXPECT_TRUE(log.Contains(LogType::Exception, "listener broke"));
}

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUntilReported) {
    EXPECT_EQ(Rect(0, 0, 1920, 1080), Screen::SafeArea());
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Rect(0, 0, 1280, 720), Screen::SafeArea());  // follows the size
    // A reported area stays as it is through later size changes, until ResetSafeArea makes it
    // follow the screen again.
    Screen::SetSafeArea(Rect(44, 0, 1192, 720));
    Screen::SetSize(1300, 720);
    EXPECT_EQ(Rect(44, 0, 1192, 720), Screen::SafeArea());
    Screen::ResetSafeArea();
    EXPECT_EQ(Rect(0, 0, 1300, 720), Screen::SafeArea());
}

TEST_F(QualitySettingsTest, StartsAtTheHighestLevelAndClamps) {
    ASSERT_EQ(6u, QualitySettings::Names().size());
    EXPECT_EQ("Very Low", QualitySettings::Names().front());
    EXPECT_EQ("Ultra", QualitySettings::Names().back());
    EXPECT_EQ(5, QualitySettings::GetQualityLevel());
    struct Case { int requested, level; };
    // Six names make 0 to 5 the valid range: -1 becomes 0, and both 6 and 100 become 5.
    const Case cases[] = {{2, 2}, {0, 0}, {-1, 0}, {5, 5}, {6, 5}, {100, 5}};
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.requested, false);
        EXPECT_EQ(c.level, QualitySettings::GetQualityLevel()) << c.requested;
    }
}

TEST_F(QualitySettingsTest, OtherLevelNamesClampTheLevelAndResetRestoresThem) {
    QualitySettings::SetQualityLevel(4);
    // Level 4 lies past the end of a list of two, so it drops to the last index, 1.
    QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(1, QualitySettings::GetQualityLevel());
    QualitySettings::SetNames({});
    EXPECT_EQ(2u, QualitySettings::Names().size()) << "no levels is refused";
    QualitySettings::Reset();
    EXPECT_EQ(6u, QualitySettings::Names().size());
    EXPECT_EQ(5, QualitySettings::GetQualityLevel());
}

TEST_F(ScreenCaptureTest, ForwardsToTheHandlerOrWarnsWithoutOne) {
    ScopedLogCapture log;
    // SetHandler returns the handler it replaces, which is kept here so that it can be put back at
    // the end.
    ScreenCapture::Handler installed = ScreenCapture::SetHandler(nullptr);
    ScreenCapture::CaptureScreenshot("shot.png");
    EXPECT_TRUE(log.Contains(LogType::Warning, "ScreenCapture: no capture back end"));

    std::string path;
    int size = 0;
    ScreenCapture::SetHandler([&](const std::string& p, int s) {
        path = p;
        size = s;
        return true;
    });
    ScreenCapture::CaptureScreenshot("a(1280x720).png", 2);
    EXPECT_EQ("a(1280x720).png", path);
    EXPECT_EQ(2, size);
    // The test's handler holds references to path and size, so it must be replaced before those
    // locals go out of scope.
    ScreenCapture::SetHandler(installed);
}

}  // namespace
}  // namespace engine
