// The quality menu and the screenshot tool.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/framework_fixture.h"
#include "framework/ui/pointer_click_handler.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/screen_resolution.h"
#include "framework/ui/screen_shoot_taker.h"

namespace QLM::testing {
namespace {

using engine::QualitySettings;

class QualityMenuTest : public FrameworkTest {
protected:
    void TearDown() override {
        // Quality names and level are static, so one test's changes would otherwise carry over
        // into the next.
        QualitySettings::Reset();
        FrameworkTest::TearDown();
    }
    // A menu with its controls, woken up.
    QualitySettingsMenu* Menu() {
        auto* go = engine::GameObject::Create("Quality");
        // Kept inactive until the controls are assigned, because the menu uses them as soon as it
        // wakes.
        go->SetActive(false);
        auto* menu = go->AddComponent<QualitySettingsMenu>();
        menu->levelName = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        // The bar needs a RectTransform for its anchors, so the object is created with one instead
        // of by plain Create.
        menu->fillProgress = dynamic_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>("Fill")->GetTransform());
        menu->increaseLevel = engine::GameObject::Create("Up")->AddComponent<PointerClickHandler>();
        menu->decreaseLevel = engine::GameObject::Create("Down")->AddComponent<PointerClickHandler>();
        go->SetActive(true);
        return menu;
    }
    // The bar's length is its right anchor, a fraction of the parent's width: 0.8 means four
    // fifths full.
    static float Fill(const QualitySettingsMenu* menu) { return menu->fillProgress->AnchorMax().x; }
    static void Press(PointerClickHandler* button) {
        // The event data is left blank; the tests need only the click itself, not a position.
        engine::PointerEventData data;
        button->click.Invoke(data);
    }
};

TEST_F(QualityMenuTest, AtTheTopLevelIncreaseDoesNothingAndTheBarIsFull) {
    QualitySettingsMenu* menu = Menu();
    // `levelCount` is the highest index, not the number of levels: the six levels run from 0 to 5.
    EXPECT_EQ(menu->levelCount, 5);
    EXPECT_EQ(menu->targetLevel, 5);
    EXPECT_FLOAT_EQ(Fill(menu), 1);
    EXPECT_EQ(menu->levelName->GetText(), "Ultra");

    Press(menu->increaseLevel.Get());
    EXPECT_EQ(menu->targetLevel, 5);
    Press(menu->decreaseLevel.Get());
    EXPECT_EQ(menu->targetLevel, 4);
    // The fill is the level divided by the highest index, here 4 / 5.
    EXPECT_FLOAT_EQ(Fill(menu), 0.8f);
    EXPECT_EQ(menu->levelName->GetText(), "Very High");
    EXPECT_EQ(engine::Prefs::GetInt(QualitySettingsMenu::settingLevelPref), 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5) << "applied only when the menu closes";

    // Deactivating the menu is what closes it, and only then does the chosen level reach the
    // quality settings.
    menu->GetGameObject()->SetActive(false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
}

TEST_F(QualityMenuTest, WithOneLevelTheBarIsFullAndNeitherButtonMoves) {
    QualitySettings::SetNames({"Only"});
    QualitySettingsMenu* menu = Menu();
    // With a single level the highest index is 0, so the fill cannot be worked out as level /
    // highest index and is expected to be full.
    EXPECT_EQ(menu->levelCount, 0);
    EXPECT_FLOAT_EQ(Fill(menu), 1);
    Press(menu->increaseLevel.Get());
    Press(menu->decreaseLevel.Get());
    EXPECT_EQ(menu->targetLevel, 0);
    EXPECT_EQ(menu->levelName->GetText(), "Only");
}

TEST_F(QualityMenuTest, AStoredLevelIsAppliedOnCreationAndOneOutOfRangeIsClamped) {
    // Stored before the menu exists, because the level is read when the menu is created. Level 2
    // of 5 then gives a fill of 0.4.
    engine::Prefs::SetInt(QualitySettingsMenu::settingLevelPref, 2);
    QualitySettingsMenu* menu = Menu();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(menu->levelName->GetText(), "Medium");
    EXPECT_FLOAT_EQ(Fill(menu), 0.4f);

    engine::Prefs::SetInt(QualitySettingsMenu::settingLevelPref, 9);
    // The first menu is still alive; creating another is enough to have the stored value read
    // again and 9 clamped to 5.
    Menu();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the stored level 9 is outside 0..5; clamped"));
}

// ---- screen sizes ----

TEST(ScreenResolutionTest, TheNameIsTheCapturedSizeTurnedUprightWhenNotHorizontal) {
    // The name shows the captured size, width and height times the scale: 1280 × 2 by 720 × 2 is
    // 2560 by 1440, with the sides swapped when not horizontal.
    EXPECT_EQ((ScreenResolution{1280, 720, 2}).ToString(false), "(1440x2560)");
    EXPECT_EQ((ScreenResolution{1280, 720, 2}).ToString(true), "(2560x1440)");
    EXPECT_EQ((ScreenResolution{1104, 621, 1}).ToString(true), "(1104x621)");
}

TEST(ScreenResolutionTest, LockedAspectsRefuseADifferentShape) {
    // These are plain tests without the fixture, so this one brings its own log capture and has to
    // reset the screen at its end.
    engine::ScopedLogCapture log;
    engine::Screen::SetSize(1280, 720);
    // 1366 / 1024 is about 1.33 against the required 1.78, so with the aspect locked the call
    // fails and leaves the screen as it was.
    EXPECT_FALSE((ScreenResolution{1366, 1024, 2}).SetScreen(1280.0f / 720.0f, true, true));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "The current aspect ratio[1.777778] is too different from the required (1366x1024)[1.333984]"));
    EXPECT_EQ(engine::Screen::Width(), 1280);
    // The same size goes through once the lock is off.
    EXPECT_TRUE((ScreenResolution{1366, 1024, 2}).SetScreen(1280.0f / 720.0f, true, false));
    EXPECT_EQ(engine::Screen::Width(), 1366);
    // Turned upright the size is 720 × 1280, whose ratio of 0.5625 equals the one passed in, so
    // the lock lets it through.
    EXPECT_TRUE((ScreenResolution{1280, 720, 1}).SetScreen(720.0f / 1280.0f, false, true));
    EXPECT_EQ(engine::Screen::Width(), 720) << "upright";
    engine::Screen::Reset();
}

// ---- the screenshot tool ----

class ScreenShootTakerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Application::SetDataDir(prefs_.String());
        engine::Screen::SetSize(1280, 720);
        // Drops keys left over from an earlier test, which could otherwise trigger a capture.
        engine::Input::Reset();
        // Stands in for the real capture: it writes no file, records the request with the screen
        // size at that moment, and reports success.
        engine::ScreenCapture::SetHandler([this](const std::string& path, int scale) {
            shots.push_back({std::filesystem::path(path), scale, engine::Screen::Width(), engine::Screen::Height()});
            return true;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does.
        engine::ScreenCapture::SetHandler(nullptr);
        engine::Screen::Reset();
        engine::Application::Reset();
        FrameworkTest::TearDown();
    }
    void Key(engine::KeyCode key) {
        engine::Input::QueueKeyDown(key);
        Frames(1);
        engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    struct Shot {
        std::filesystem::path path;
        int scale, width, height;  // the screen's size during the capture
    };
    std::vector<Shot> shots;
};

TEST_F(ScreenShootTakerTest, TheResizedCaptureWalksTheSizesOnceAndSkipsOtherShapes) {
    // The first key captures the list of sizes one after another, the second captures the screen
    // as it is.
    auto taker = ScreenShootTaker::Create(engine::KeyCode::F12, engine::KeyCode::F11, true);
    std::vector<bool> shutter;
    taker->OnScreenShutter += engine::Action<bool>([&](bool on) { shutter.push_back(on); });

    Key(engine::KeyCode::F12);
    Key(engine::KeyCode::F12);  // while the capture runs
    // The capture is spread over several frames because the screen is resized for each shot; 20
    // are enough for the whole list.
    Frames(20);

    ASSERT_EQ(shots.size(), 2u) << "the 4:3 and the wide size are skipped, the second press ignored";
    EXPECT_EQ(shots[0].scale, 1);
    EXPECT_EQ(shots[0].width, 1280);
    EXPECT_EQ(shots[1].scale, 2);
    EXPECT_EQ(shots[1].width, 1104);
    const std::string name = shots[0].path.filename().string();
    // The spelling is what the tool writes into its file names, so the test has to match it letter
    // for letter.
    EXPECT_TRUE(name.starts_with("Sccreenshot_")) << name;
    EXPECT_TRUE(name.ends_with("(1280x720).png")) << name;
    // The shot is taken on a 1104 × 621 screen at scale 2, and the name gives the product, 2208 ×
    // 1242.
    EXPECT_TRUE(shots[1].path.filename().string().ends_with("(2208x1242).png"));
    EXPECT_EQ(shots[0].path.parent_path(), std::filesystem::path(engine::Application::PersistentDataPath()));
    EXPECT_EQ(engine::Screen::Width(), 1280) << "the size is restored";
    // One on and off pair covers the whole series, not one pair for each size.
    EXPECT_EQ(shutter, (std::vector<bool>{true, false}));
    EXPECT_TRUE(taker->canGetShot);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Screen shot taken: Sccreenshot_"));

    Key(engine::KeyCode::F12);
    Frames(20);
    EXPECT_EQ(shots.size(), 4u) << "a new capture once the first has ended";
}

TEST_F(ScreenShootTakerTest, TheDefaultKeyCapturesThePresentSizeAndOtherKeysNothing) {
    auto taker = ScreenShootTaker::Create(engine::KeyCode::F12, engine::KeyCode::F11, false);
    // Clears the built-in sizes, so the single added one accounts for the whole resized capture.
    taker->resolutions.clear();
    taker->AddResolution({1920, 1080, 1});
    Key(engine::KeyCode::Escape);
    Key(engine::KeyCode::A);
    EXPECT_TRUE(shots.empty());

    // No wait is needed beyond the two frames of the key press: the present size is captured
    // without resizing the screen.
    Key(engine::KeyCode::F11);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].scale, 1);
    EXPECT_TRUE(shots[0].path.filename().string().ends_with("(1280x720).png"));

    Key(engine::KeyCode::F12);
    Frames(10);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].width, 1920) << "an added size";
}

TEST_F(ScreenShootTakerTest, WithoutADefaultKeyNothingIsWatchedAndADroppedTakerStopsListening) {
    // With None as the second key the first key is not watched either, so F12 takes no shots.
    auto silent = ScreenShootTaker::Create(engine::KeyCode::F12, engine::KeyCode::None, false);
    Key(engine::KeyCode::F12);
    EXPECT_TRUE(shots.empty());

    // The returned owner is discarded, so the taker ends with this statement and must stop
    // listening then; otherwise the F9 press would reach an object that no longer exists.
    ScreenShootTaker::Create(engine::KeyCode::F10, engine::KeyCode::F9, false);  // dropped at once
    Key(engine::KeyCode::F9);
    EXPECT_TRUE(shots.empty());
}

}  // namespace
}  // namespace QLM::testing
