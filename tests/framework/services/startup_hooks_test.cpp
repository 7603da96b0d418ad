/*
 * Checks the order, the error handling and the gating of start-up hooks. Hooks are added by name
 * to a phase with an order number and run either by the engine's boot or by StartupHooks::Run;
 * recording hooks append their name and the active scene to a shared list. Once a hook reads the
 * settings, a switch in them decides whether the hooks after it still run. The hook list outlives
 * a single test, so the fixture removes what it added.
 */
#include "framework/services/startup_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/data/scene_file.h"
#include "framework/framework_fixture.h"
#include "framework/services/awake_static.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {
namespace {

using engine::LoadPhase;

class StartupHooksTest : public testing::FrameworkTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp. The tests then begin without
    // an active scene, which the recorded names show as "-".
    StartupHooksTest() { with_scenes_ = false; }
    void TearDown() override {
        for (const auto& name : added_) StartupHooks::Remove(name);
        FrameworkTest::TearDown();
    }

    // A hook of the test's own, taken out again after the test.
    void Add(LoadPhase phase, int order, const std::string& name, std::function<void()> hook) {
        StartupHooks::Add(phase, order, name, std::move(hook));
        added_.push_back(name);
    }

    std::function<void()> Record(const std::string& name) {
        // The name is captured by value because the hook runs long after Record has returned. It
        // also holds the fixture's address, so it must be gone from the list before the fixture
        // is.
        return [this, name] {
            engine::Scene* active = engine::SceneManager::GetActiveScene();
            ran.push_back(name + "@" + (active ? active->Name() : "-"));
        };
    }
    std::vector<std::string> ran;

private:
    std::vector<std::string> added_;
};

TEST_F(StartupHooksTest, TheRunnerStartsOnInitSceneAndHooksRunInTheirPhasesByOrder) {
    // Added out of order on purpose. The phase counts before the number, so "Before" runs first
    // despite its 500; within a phase the lower number goes first, and the two hooks at 100 keep
    // the order in which they were added.
    Add(LoadPhase::AfterSceneLoad, 300, "Third", Record("third"));
    Add(LoadPhase::AfterSceneLoad, 100, "First", Record("first"));
    Add(LoadPhase::BeforeSceneLoad, 500, "Before", Record("before"));
    Add(LoadPhase::AfterSceneLoad, 100, "Second", Record("second"));

    // The scene source and the build list have to be in place before Boot, which loads the first
    // scene between the two phases.
    engine::SceneFile::InstallSceneSource();
    ASSERT_TRUE(engine::SceneFile::LoadBuildList());
    engine::Loop::Boot();

    EXPECT_EQ(ran, (std::vector<std::string>{"before@-", "first@InitScene", "second@InitScene", "third@InitScene"}));
}

TEST_F(StartupHooksTest, AThrowingHookIsLoggedAndTheNextOneRuns) {
    Add(LoadPhase::AfterSceneLoad, 1, "Broken", [] { throw std::runtime_error("hook failed"); });
    Add(LoadPhase::AfterSceneLoad, 2, "Fine", Record("fine"));
    StartupHooks::Run(LoadPhase::AfterSceneLoad);
    EXPECT_EQ(ran, (std::vector<std::string>{"fine@-"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "hook failed"));
}

struct GateCase {
    const char* name;
    const char* asset;
    std::vector<std::string> ran;
    int skipped;  // the test's hooks that did not run, and the framework's own ones after them
};

class StartupGateTest : public StartupHooksTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(StartupGateTest, HooksAfterTheFirstSettingsReadFollowTheSwitch) {
    const GateCase& c = GetParam();
    auto assets = UseOwnAssets();
    // Written before the hooks run, because the "Reader" hook is where the settings are first read
    // in this test.
    testing::WriteFile(assets / "ProjectSettings.json", c.asset);
    Add(LoadPhase::AfterSceneLoad, 1, "Plain", Record("plain"));
    // Reading the settings is what can close the gate. The name is recorded before the read, so
    // this hook counts as having run even when those after it are skipped.
    Add(LoadPhase::AfterSceneLoad, 2, "Reader", [this] {
        ran.push_back("reader");
        (void)QLMSettings::Settings();
    });
    Add(LoadPhase::AfterSceneLoad, 3, "Late", Record("late"));
    Add(LoadPhase::AfterSceneLoad, 4, "Later", Record("later"));

    StartupHooks::Run(LoadPhase::AfterSceneLoad);

    EXPECT_EQ(ran, c.ran);
    int skipped = 0;
    // A skipped hook leaves an exception entry with this fixed message and no context, so counting
    // such entries counts the skipped hooks, including the framework's own.
    for (const auto& e : log.entries)
        if (e.type == engine::LogType::Exception && e.message.find("by QLM Settings.") != std::string::npos) {
            ++skipped;
            EXPECT_TRUE(e.context.empty());
        }
    EXPECT_EQ(skipped, c.skipped);
}

// The "On" asset does not mention the switch at all, so that case also shows that hooks run by
// default.
INSTANTIATE_TEST_SUITE_P(Cases, StartupGateTest,
                         ::testing::Values(GateCase{"Off", R"({"static_awake_initialization": false})", {"plain@-", "reader"},
                                                    6},  // "Late", "Later", the switcher's start, the pause wiring, the version check, the tween wiring
                                           GateCase{"On", R"({"first_scene_name": "Map"})",
                                                    {"plain@-", "reader", "late@-", "later@-"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using AwakeStaticTest = testing::FrameworkTest;

TEST_F(AwakeStaticTest, OpenUntilTheSettingsAreReadThenRaisesWhenClosed) {
    // Before any settings have been read the gate is open, so a hook that asks this early goes on.
    EXPECT_NO_THROW(AwakeStatic::Done("Hook"));
    AwakeStatic::SetEnabled(false);
    try {
        AwakeStatic::Done("Hook");
        FAIL() << "no exception";
    } catch (const AwakeStatic::SkipAwakeStatic& e) {
        EXPECT_STREQ(e.what(), "by QLM Settings.");
        EXPECT_TRUE(e.StackTrace().empty());
        EXPECT_TRUE(e.Source().empty());
    }
}

}  // namespace
}  // namespace QLM
