#include "runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/press_dispatch.h"
#include "engine/platform/ads_sdk.h"
#include "engine/platform/application.h"
#include "headless_driver.h"
#include "support/temp_folder.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using ::testing::HasSubstr;

// A button of the test scenes: counts taps and reports the back key and where a press ended; the
// key P slows time to a quarter and the key X puts a file where the data folder was, so the
// store cannot be saved.
class TapCounter : public Behaviour {
public:
    void OnMouseUpAsButton() override {
        Prefs::SetInt("taps", Prefs::GetInt("taps", 0) + 1);
        Debug::Log("tapped");
    }
    void OnMouseUp() override {
        Vector3 at = Input::MousePosition();
        Collider2D* under = PressDispatch::HitTest(Vector2(at));
        if (under && under->GetGameObject() != GetGameObject())
            Debug::Log("released over " + under->GetGameObject()->Name());
        else if (!under)
            Debug::Log("released at " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y)));
    }
    void Update() override {
        if (Input::GetKeyDown(kBackKey)) Debug::Log("back");
        if (Input::GetKeyDown(KeyCode::P)) Time::SetTimeScale(0.25f);
        if (Input::GetKeyDown(KeyCode::X)) {
            fs::path data = Application::PersistentDataPath();
            fs::remove_all(data);
            std::ofstream(data) << "in the way";
        }
    }
};

// Logs "[tick N]" every frame.
class Ticker : public Behaviour {
public:
    void Update() override { Debug::Log("[tick " + std::to_string(++ticks_) + "]"); }

private:
    int ticks_ = 0;
};

// The test's resource folder holds the scene "Tap": a camera, the button in the middle of the
// screen, a target with a collider to its right, a marker without one to its left (420 px from
// the left edge), and a hidden sign. A scenario serves its own scenes beside the script.
class RunnerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Write("assets/scenes/build.json", R"({"scenes": ["Tap"]})");
        Write("assets/scenes/Tap.scene.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera"}]},
            {"name": "Button", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "TapCounter"}]},
            {"name": "Target", "transform": {"position": [5, 0, 0]}, "components": [{"type": "CircleCollider2D"}]},
            {"name": "Marker", "transform": {"position": [-5, 0, 0]}},
            {"name": "Sign", "active": false, "transform": {"type": "RectTransform"},
             "components": [{"type": "Text", "fields": {"text": "Open from 9 to 5"}}]}
        ]})");
        Application::SetAssetsPath((root_ / "assets").string());
        TypeRegistry::Register<TapCounter>("TapCounter");
        TypeRegistry::Register<Ticker>("Ticker");
        options_.headless = true;
        options_.script = (root_ / "script.scn").string();
        options_.data_dir = (root_ / "data").string();
    }
    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }

    // The engine's frame loop and a quit request are once a process: a test with more than one
    // run that boots the game runs them as death tests, each in a child process of its own.
    int Run(const std::string& script) {
        Write("script.scn", script);
        return RunHeadless(options_);
    }
    // The exit code, and what the run printed on stderr into `err`.
    int Run(const std::string& script, std::string& err) {
        ::testing::internal::CaptureStderr();
        int code = Run(script);
        err = ::testing::internal::GetCapturedStderr();
        return code;
    }

    std::string Read(const std::string& rel) { return root_.Read(rel); }

    testsupport::TempFolder root_{"runner"};
    Options options_;
};

// ---- the player's hands ----

TEST_F(RunnerTest, AScriptTapsDragsAndPressesKeys) {
    EXPECT_EQ(0, Run(R"(frames 1
tap Button
expect log tapped
expect pref taps 1
tap-at 960 540   # the middle of the screen is the button too
expect pref taps 2
press 1500 540   # beside it: nothing
release 1500 540
expect pref taps 2
key back
expect log back
drag Button Target
expect log released over Target
drag Button Marker  # no collider: its place on the screen
expect log released at 420 540
drag-at 960 540 1500 300
expect log released at 1500 300
expect pref taps 2
expect time-scale 1
key p
expect time-scale 0.25
quit
)"));
}

// ---- set-up lines: served scenes, a build list and a preference store ----

TEST_F(RunnerTest, AScenarioBringsItsOwnSceneAndBuildList) {
    Write("fixture-build.json", R"({"scenes": ["Fixture", "Tap"]})");
    Write("fixture.scene.json", R"({"objects": [
        {"name": "Board", "transform": {"type": "RectTransform"},
         "components": [{"type": "Text", "fields": {"text": "Served from beside the script"}}]}]})");
    EXPECT_EQ(0, Run(R"(resource scenes/build fixture-build.json
resource scenes/Fixture fixture.scene.json
frames 1
expect scene Fixture
expect text Board "Served from beside"
)"));
    EXPECT_FALSE(fs::exists(root_ / "assets/scenes/Fixture.scene.json"));
    // The redirections last for their run only.
    EXPECT_EQ(Resources::FindFile("scenes/build", {".json"}), (root_ / "assets/scenes/build.json").string());
    EXPECT_EQ(Resources::FindFile("scenes/Fixture", {".scene.json"}), "");
}

TEST_F(RunnerTest, APrefsLineStartsFromACopyOfTheStore) {
    const std::string store =
        R"({"version": 1, "entries": {"use dragon": {"int": 1}, "main_db": {"string": "id=3;status=brewed;count=2"}}})";
    Write("store.json", store);
    Write("data/prefs.json", R"({"version": 1, "entries": {"old": {"int": 7}}})");
    EXPECT_EQ(0, Run(R"(# the store of a player who has a dragon
prefs store.json
frames 1
expect pref "use dragon" 1
expect pref-has main_db status=brewed
expect pref old <none>
expect file prefs.json "use dragon"
tap Button
quit
)"));
    EXPECT_EQ(Read("store.json"), store);
    EXPECT_THAT(Read("data/prefs.json"), HasSubstr("\"taps\""));
}

TEST_F(RunnerTest, ExpectLogLooksThroughTheLastLinesOnly) {
    Write("build.json", R"({"scenes": ["Ticks"]})");
    Write("ticks.scene.json", R"({"objects": [{"name": "Ticker", "components": [{"type": "Ticker"}]}]})");
    const std::string served = "resource scenes/build build.json\nresource scenes/Ticks ticks.scene.json\nframes 20\n";
    options_.log_lines = 5;
    EXPECT_EXIT(_exit(Run(served + "expect log [tick 20]\nexpect log [tick 16]\n")), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(_exit(Run(served + "expect log [tick 15]\n")), ::testing::ExitedWithCode(1), "not logged");
    EXPECT_EXIT(_exit(Run(served + "expect log [tick 21]\n")), ::testing::ExitedWithCode(1),
                "not logged");  // twenty frames
}

TEST_F(RunnerTest, TheFirstSceneOptionSendsInitSceneElsewhere) {
    Application::SetAssetsPath(std::string(POTIONSHOP_SOURCE_DIR) + "/assets");
    Write("build.json", R"({"scenes": ["InitScene", "MainMenu", "Fixture"]})");
    Write("fixture.scene.json",
          R"({"objects": [{"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    options_.first_scene = "Fixture";
    EXPECT_EQ(0, Run(R"(resource scenes/build build.json
resource scenes/Fixture fixture.scene.json
frames 1
expect scene InitScene
wait 1.2
expect scene Fixture
)"));
}

// An interstitial shown between the map and the shop of the ads fixtures closes by itself in 2 s;
// where a person closes ads, `close-ad` taps its Close then, so the script reads the same in both.
TEST_F(RunnerTest, CloseAdWaitsForTheAdOrTapsItsCloseWhereAPersonClosesAds) {
    Application::SetAssetsPath(std::string(POTIONSHOP_SOURCE_DIR) + "/assets");
    const std::string fixtures = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/scenarios/";
    const std::string script = "resource scenes/MainMenu " + fixtures + "ads-menu.scene.json\n" +
                               "resource scenes/Map " + fixtures + "ads-map.scene.json\n" +
                               "resource scenes/NewShop " + fixtures + "ads-shop.scene.json\n" + R"(wait 5.2
tap Canvas/Go
wait 1.6
tap Canvas/Go
wait 0.6
expect active AdsSimulator/Fullscreen
wait 1
close-ad
expect inactive AdsSimulator/Fullscreen
expect scene Map
wait 0.8
expect scene NewShop
quit
)";
    for (bool person : {false, true}) {
        SCOPED_TRACE(person ? "a person closes ads" : "ads close themselves");
        EXPECT_EXIT(
            {
                // Before the run, which would read the shipped configuration first.
                std::string ads;
                Resources::ReadFile(fixtures + "ads-interstitial.ads.json", ads);
                AdsSdk::Configure(ads);
                AdsSdk::SetPlayerClosesAds(person);
                _exit(Run(script));
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// ---- failures ----

TEST_F(RunnerTest, ChecksThatFindSomethingElseFailWithTheirLine) {
    const struct {
        const char* line;
        const char* found;
    } cases[] = {
        {"expect scene Shop", "found Tap"},
        {"expect pref taps 5", "found <none>"},
        {"expect pref-has taps 1", "no such key"},
        {"expect text Sign Closed", "found \"Open from 9 to 5\""},
        {"expect text Button Open", "no Text on it"},
        {"expect text Nowhere Open", "no object at that path"},
        {"expect file saves/missing.txt taps", "no such file"},
        {"expect time-scale 0.5", "found 1"},
        {"expect log never logged", "not logged"},
        {"expect active Sign", "no active object"},
        {"expect inactive Button", "it is active"},
        {"tap Nowhere", "no active object"},
        {"tap Marker", "nothing on .Marker. can be pressed"},
        {"drag Button Nowhere", "no active object"},
        {"close-ad", "no fullscreen ad is up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EXIT(_exit(Run(std::string("frames 1\n") + c.line + "\nquit\n")), ::testing::ExitedWithCode(1),
                    std::string("script line 2: .*") + c.found);
    }
}

TEST_F(RunnerTest, AMalformedLineIsRefusedWithItsNumberBeforeTheGameBoots) {
    Write("store.json", R"({"version": 1, "entries": {}})");
    Write("self.scn", "include self.scn\n");
    Write("broken.scn", "frames 1\nwait soon\n");
    // clang-format off
    const char* cases[] = {
        "wait x", "wait 0.1s", "wait nan", "wait inf", "wait 1e30", "wait 3600.5", "wait -1", "wait", "wait 1 2",
        "frames 9223372036854775807", "frames 216001", "frames 1.5", "frames -1", "frames",
        "quit now", "dump all", "jump 3",
        "tap", "tap-at 1", "tap-at 1 y", "tap-at 1 nan", "press 1 2 3", "release x 2",
        "drag Button", "drag \"Button Target", "drag Button Target Marker", "drag \"Button\"Target",
        "drag-at 1 2 3", "drag-at 1 2 3 four",
        "key f99", "key", "key a b", "close-ad now",
        "expect", "expect nothing x", "expect scene", "expect pref", "expect pref \"use dragon\"", "expect pref-has k",
        "expect log", "expect active", "expect inactive", "expect text Sign", "expect file prefs.json",
        "expect file /etc/passwd root", "expect file ../data/prefs.json x",
        "expect time-scale fast", "expect time-scale -1", "expect time-scale 1 2",
        "resource", "resource ProjectSettings", "resource ProjectSettings missing.json", "resource a store.json b",
        "prefs", "prefs missing.json", "prefs store.json extra", "prefs store.json",  // the last: after a frame
        "include", "include missing.scn", "include self.scn", "include broken.scn", "include a.scn b.scn",
    };
    // clang-format on
    for (const char* line : cases) {
        SCOPED_TRACE(line);
        EXPECT_EXIT(_exit(Run(std::string("# a scenario\nframes 1\n") + line + "\nexpect log never logged\n")),
                    ::testing::ExitedWithCode(1), "script line 3: ");
        EXPECT_FALSE(fs::exists(root_ / "data/prefs.json"));  // refused before the game booted
    }
    std::string err;
    EXPECT_EQ(1, Run("prefs store.json\nprefs store.json\n", err));
    EXPECT_THAT(err, HasSubstr("script line 2: prefs: the store is given twice"));
    EXPECT_EQ(1, Run("frames 1\ninclude broken.scn\n", err));
    EXPECT_THAT(err, HasSubstr("script line 2: include: broken.scn line 2: wait: SECONDS must be a number"));
}

// A road goes on from where another ends: the included script's set-up and lines run in its place,
// and a failure names the line of the file it is in.
TEST_F(RunnerTest, AnIncludedScriptPlaysInPlaceOfItsLine) {
    Write("roads/store.json", R"({"version": 1, "entries": {"use dragon": {"int": 1}}})");
    Write("roads/first.scn", "prefs store.json\nframes 1\ntap Button\n");
    Write("roads/second.scn", "include first.scn\ntap Button\nexpect pref taps 5\n");
    EXPECT_EXIT(_exit(Run("include roads/first.scn\nexpect pref \"use dragon\" 1\ntap Button\nexpect pref taps 2\n")),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(_exit(Run("include roads/second.scn\n")), ::testing::ExitedWithCode(1),
                "script line 1 \\(second.scn line 3\\): expect pref taps 5: found 2");
}

TEST_F(RunnerTest, NoFailureOfTheRunPassesForSuccess) {
    std::string err;
    // A script that is a folder, or is not there.
    fs::create_directories(root_ / "folder.scn");
    options_.script = (root_ / "folder.scn").string();
    EXPECT_EQ(2, RunHeadless(options_));
    options_.script = (root_ / "missing.scn").string();
    EXPECT_EQ(2, RunHeadless(options_));

    // A data folder that cannot be made.
    options_.script = (root_ / "script.scn").string();
    Write("file", "");
    options_.data_dir = (root_ / "file/data").string();
    EXPECT_EQ(2, Run("quit\n", err));
    EXPECT_THAT(err, HasSubstr("cannot make the data folder"));

    // A store that cannot be saved at the end.
    options_.data_dir = (root_ / "data").string();
    EXPECT_EQ(1, Run("frames 1\nkey x\nquit\n", err));
    EXPECT_THAT(err, HasSubstr("cannot save the preference store"));
}

TEST_F(RunnerTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    options_.screenshot = (root_ / "no-folder/shot.png").string();
    EXPECT_EXIT(_exit(Run("frames 2\n")), ::testing::ExitedWithCode(1), "cannot write the screenshot");
    EXPECT_FALSE(fs::exists(root_ / "no-folder"));

    options_.screenshot = (root_ / "shot.png").string();
    EXPECT_EQ(0, Run("frames 2\n"));
    EXPECT_EQ(Read("shot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(root_ / "shot.png.partial"));
}

// ---- the command line ----

std::string ParseError(std::vector<std::string> args) {
    args.insert(args.begin(), "potionshop");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    Options options;
    std::string error;
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error) ? "" : error;
}

TEST(OptionsTest, EveryValueIsReadWhole) {
    const std::vector<std::string> bad[] = {
        {"--seed", "4294967296"},
        {"--seed", "2147483648"},
        {"--seed", "12x"},
        {"--seed", ""},
        {"--frames", "-1"},
        {"--frames", "1e3"},
        {"--window", "0x10"},
        {"--window", "640"},
        {"--window", "640x480x2"},
        {"--platform", "amiga"},
        {"--platform"},
        {"--script"},
        {"--first-scene", ""},
        {"--bogus"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args.back() : ""));
        EXPECT_THAT(ParseError(args), HasSubstr(args.front()));
    }

    std::vector<std::string> good = {"potionshop", "--seed",   "-2147483648", "--first-scene", "Map", "--window",
                                     "640x480",    "--frames", "0",           "--platform",    "ios", "--help"};
    std::vector<char*> argv;
    for (std::string& a : good) argv.push_back(a.data());
    Options options;
    std::string error;
    ASSERT_TRUE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
    EXPECT_EQ(options.seed, -2147483648);
    EXPECT_EQ(options.first_scene, "Map");
    EXPECT_EQ(options.window_width, 640);
    EXPECT_EQ(options.frames, 0);
    EXPECT_EQ(options.platform, RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(options.help);
}

// The README's list of options and script lines is the program's own --help.
TEST(HelpTest, TheReadmeListsEveryOptionAndLineFromTheTables) {
    std::ifstream in(std::string(POTIONSHOP_SOURCE_DIR) + "/README.md");
    std::string readme{std::istreambuf_iterator<char>(in), {}};
    EXPECT_THAT(readme, HasSubstr("```text\n$ potionshop --help\n" + HelpText() + "```"))
        << "paste the output of `potionshop --help` into the README";
}

}  // namespace
}  // namespace app
