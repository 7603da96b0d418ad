/*
 * Runs the desktop game on tiny scenes written to a temporary folder and judges it from outside,
 * by its exit code, its screenshot and its saved preferences. The fixture writes the picture, the
 * scenes and the build list, then points the engine at them; a test may replace the build list
 * before it calls Run. Run leaves the exit code in a member and hands back the screenshot, whose
 * pixels are compared with positions worked out from the scene's numbers.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "desktop_runner.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "engine/render/texture2d.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// Closes the window on the third frame, as a person clicking its close button would.
class Closer : public Behaviour {
public:
    void Update() override {
        // Every frame is counted, but only the third gets past this line, so the quit event is
        // pushed once.
        if (++frames_ != 3) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&quit);
    }
    // Stores the count through the preferences, which lets the test check both that this callback
    // ran and that the store was saved after it.
    void OnApplicationQuit() override { Prefs::SetInt("quit_after_frames", frames_); }

private:
    int frames_ = 0;
};

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The game in a 320 × 240 window on a small scene, 100 pixels a world unit: a red picture on the
// left, a blue button with a white text below the middle that hides the picture, and a sprite
// whose picture is missing (a placeholder with its name on it) on the right.
class DesktopTest : public AppTest {
protected:
    void SetUp() override {
        // The base set-up resets every module, so the assets path and the type registration below
        // have to come after it.
        AppTest::SetUp();
        fs::create_directories(root_ / "assets/Art");
        Texture2D white(16, 16, Color::White);
        ASSERT_TRUE(white.SavePNGFile((root_ / "assets/Art/White.png").string()));
        // Only a description with a size is written, with no picture beside it, which is what
        // makes the game draw the placeholder.
        Write("assets/Art/Label.sprite.json", R"({"size": [100, 60]})");
        Write("assets/scenes/build.json", R"({"scenes": ["Look"]})");
        // The orthographic size is half the view's height: 2.4 units over 240 pixels give 100
        // pixels a unit. The picture at x -1.1 is therefore centred on pixel 160 - 110 = 50, and
        // the label at (1.05, 0.5) on (265, 170).
        Write("assets/scenes/Look.scene.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "fields": {"orthographicSize": 1.2, "backgroundColor": [0, 0, 0, 1]}}]},
            {"name": "Picture", "id": "picture", "transform": {"position": [-1.1, 0, 0], "scale": [5, 5, 1]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Art/White"}, "color": [1, 0, 0, 1]}}]},
            {"name": "Label", "transform": {"position": [1.05, 0.5, 0]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": {"asset": "Art/Label"}}}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
            {"name": "Canvas", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
             "children": [
               {"name": "Button", "transform": {"type": "RectTransform", "anchoredPosition": [0, -60], "sizeDelta": [120, 50]},
                "components": [{"type": "Image", "fields": {"color": [0, 0, 1, 1]}},
                               {"type": "Button", "fields": {"onClick": [
                                 {"target": {"ref": "picture"}, "method": "SetActive", "argument": false}]}}],
                "children": [
                  {"name": "Text", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Text", "fields": {"text": "Brew", "fontSize": 28, "alignment": "MiddleCenter",
                                                              "color": [1, 1, 1, 1]}}]}]}]}
        ]})");
        // This scene is written for every test but stays out of the build list until the closing
        // test puts it there.
        Write("assets/scenes/Close.scene.json",
              R"({"objects": [{"name": "Closer", "components": [{"type": "Closer"}]}]})");
        Application::SetAssetsPath((root_ / "assets").string());
        TypeRegistry::Register<Closer>("Closer");
    }
    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }

    // Runs the desktop game; the screenshot it took, or null.
    std::unique_ptr<Texture2D> Run(long frames, const std::string& script = {}) {
        Options options;
        options.window_width = kWidth;
        options.window_height = kHeight;
        options.frames = frames;
        options.data_dir = (root_ / "data").string();
        options.screenshot = (root_ / "shot.png").string();
        // Without a script the option keeps its default, and the frame count alone bounds the run.
        if (!script.empty()) {
            Write("script.scn", script);
            options.script = (root_ / "script.scn").string();
        }
        exit_code_ = RunDesktop(options);
        // A missing screenshot comes back as null, so tests that look at pixels assert the pointer
        // first.
        return Texture2D::LoadPNGFile(options.screenshot);
    }

    // Pixels from the lower left, like the screen.
    static Color32 At(const Texture2D& shot, int x, int y) { return shot.GetPixel32(x, y); }

    testsupport::TempFolder root_{"desktop"};
    // Starts at a value no test accepts, so a run that never happened cannot pass for exit code 0.
    int exit_code_ = -1;
};

// Counts pixels of a rectangle (x0 ≤ x < x1, y0 ≤ y < y1) that pass a test.
template <class Test>
int Count(const Texture2D& shot, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(shot.GetPixel32(x, y))) ++n;
    return n;
}

// The two colour tests exclude each other. A pixel half covered by a white letter on the blue
// button, about (128, 128, 255), passes neither, so soft letter edges are not counted.
bool Blue(Color32 c) { return c.b > 200 && c.r < 40 && c.g < 40; }
bool White(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

TEST_F(DesktopTest, TheWindowShowsTheSpriteTheButtonAndTheTexts) {
    REQUIRE_DISPLAY_OR_RERUN();
    auto shot = Run(5);
    ASSERT_EQ(exit_code_, 0);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), kWidth);
    ASSERT_EQ(shot->Height(), kHeight);
    // The texture is plain white, so exact red also shows that the renderer's colour was applied.
    EXPECT_EQ(At(*shot, 50, 120), Color32(255, 0, 0, 255)) << "the picture, at (-1.1, 0)";
    // This point lies above the placeholder's top edge at 200 and to the right of the picture,
    // where nothing is drawn.
    EXPECT_EQ(At(*shot, 160, 220), Color32(0, 0, 0, 255)) << "the camera's background";
    // The button spans x 100..220, y 35..85; its text is written across its middle.
    EXPECT_TRUE(Blue(At(*shot, 104, 39))) << "the button, near its corner";
    EXPECT_GT(Count(*shot, 100, 35, 220, 85, White), 40) << "the button's text drew something";
    // The rectangle ends before row 35, the button's lowest, so it catches letters that spill out
    // underneath.
    EXPECT_EQ(Count(*shot, 0, 0, 320, 35, White), 0) << "and nothing below the button";
    // The placeholder spans x 215..315, y 140..200; its name is written across its middle row.
    Color32 fill = At(*shot, 222, 190);
    // The fill is sampled at y 190, well above the name's row at 170. Being other than black
    // proves that the placeholder was drawn at all.
    EXPECT_NE(fill, Color32(0, 0, 0, 255));
    // The band is ten rows around the middle and stays ten pixels clear of the left and right
    // edges, so only the name can differ from the fill there.
    EXPECT_GT(Count(*shot, 225, 165, 305, 175, [&](Color32 c) { return c != fill; }), 8) << "the name drew something";
}

TEST_F(DesktopTest, AScriptedClickThroughTheWindowPressesTheButton) {
    REQUIRE_DISPLAY_OR_RERUN();
    // The script sets the length here: two frames before the tap and two after it, so the
    // screenshot shows the scene with the picture already hidden.
    auto shot = Run(-1, "frames 2\ntap Canvas/Button\nframes 2\n");
    ASSERT_EQ(exit_code_, 0);
    ASSERT_TRUE(shot);
    EXPECT_EQ(At(*shot, 50, 120), Color32(0, 0, 0, 255)) << "the button hid the picture";
    EXPECT_TRUE(Blue(At(*shot, 104, 39))) << "the button is still there";
}

TEST_F(DesktopTest, ClosingTheWindowQuitsTheGameAndSavesThePreferences) {
    REQUIRE_DISPLAY_OR_RERUN();
    // Replaces the list written by the set-up; this has to happen before Run, which boots the game
    // from it.
    Write("assets/scenes/build.json", R"({"scenes": ["Close"]})");
    // The 600 frames are only an upper bound: if the close event had no effect, the run would
    // still end, and the frame check below would fail.
    Run(600);
    EXPECT_EQ(exit_code_, 0);
    EXPECT_LT(Time::FrameCount(), 10) << "the run ended when the window closed";
    // With exceptions switched off, malformed text gives a discarded value that is not an object,
    // so the next line fails instead of the parser throwing.
    auto store = nlohmann::json::parse(root_.Read("data/prefs.json"), nullptr, false);
    ASSERT_TRUE(store.is_object()) << "the store was written";
    // Exactly 3 also means that no further Update ran between the pushed event and the quit
    // callback.
    EXPECT_EQ(store["entries"]["quit_after_frames"]["int"], 3) << "saved after the quit callbacks ran";
}

}  // namespace
}  // namespace app
