#include "headless_driver.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/data/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/press_dispatch.h"
#include "engine/platform/application.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// A button of the test scene: counts taps, reports the back key and where a drag ended.
class TapCounter : public Behaviour {
public:
    void OnMouseUpAsButton() override {
        Prefs::SetInt("taps", Prefs::GetInt("taps", 0) + 1);
        Debug::Log("tapped");
    }
    void OnMouseUp() override {
        if (Collider2D* under = PressDispatch::HitTest(Vector2(Input::MousePosition()));
            under && under->GetGameObject() != GetGameObject())
            Debug::Log("released over " + under->GetGameObject()->Name());
    }
    void Update() override {
        if (Input::GetKeyDown(kBackKey)) Debug::Log("back");
    }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("assets/scenes/build.json", R"({"scenes": ["Tap"]})");
        Write("assets/scenes/Tap.scene.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera"}]},
            {"name": "Button", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}}, {"type": "TapCounter"}]},
            {"name": "Target", "transform": {"position": [5, 0, 0]}, "components": [{"type": "CircleCollider2D"}]}
        ]})");
        Application::SetAssetsPath((root_ / "assets").string());
        TypeRegistry::Register<TapCounter>("TapCounter");
    }

    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }

    int Run(const std::string& script) {
        Write("script.scn", script);
        Options options;
        options.headless = true;
        options.script = (root_ / "script.scn").string();
        options.data_dir = (root_ / "data").string();
        return RunHeadless(options);
    }

    testsupport::TempFolder root_{"runner_test"};
};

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
expect pref taps 2
quit
)"));
}

TEST_F(RunnerTest, TappingWhatIsNotThereFailsTheScript) { EXPECT_EQ(1, Run("frames 1\ntap Nowhere\n")); }

TEST_F(RunnerTest, BadHandsLinesFailTheScript) { EXPECT_EQ(1, Run("key f99\n")); }

}  // namespace
}  // namespace app
