/*
 * Takes the scene loader through whole transitions and through the requests it has to refuse,
 * checking the active scene, the returned handler and the logged errors. A switch only starts the
 * work; RunUntilIdle then runs frames until the transition ends or its limit passes, so checks on
 * the arrival scene come after it. The fixture classes differ in the start scene or settings they
 * set before the base SetUp, which uses them. The helpers that listen to or feed the loader, such
 * as the back key and the value buffer, are tested here too.
 */
#include "framework/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scenes_fixture.h"
#include "framework/scenes/switch_back_to_scene.h"
#include "framework/scenes/transition_handler.h"
#include "engine/ui/image.h"
#include "framework/ui/warning_panel.h"

namespace QLM {
namespace {

using testing::ScenesTest;

// Starts each loader message that the tests compare in full.
constexpr const char* kTag = "SceneLoader ► ";

class SceneLoaderTest : public ScenesTest {};

TEST_F(SceneLoaderTest, ASecondRequestDuringATransitionIsRefusedWithTheRunningHandler) {
    auto first = SceneLoader::SwitchToScene(Scenes::Map, -1);
    auto second = SceneLoader::SwitchToScene(Scenes::NewShop, -1);
    ASSERT_NE(first, nullptr);
    // The refused call returns the running transition's handler and not null, and the first target
    // stays in force.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string(kTag) + "There is still a transition to the scene, so the next transition is impossible!"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneLoaderTest, EmptyAndNoneTargetsAreRefused) {
    // The text "None" is refused like an empty name, with a null handler and no transition
    // started.
    for (std::string target : {"", "None"}) {
        log.Clear();
        EXPECT_EQ(SceneLoaderBase::SwitchToScene(target, -1), nullptr) << target;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(kTag) + "Switch to Null scene is impossible!")) << target;
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    }
    EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::None, -1), nullptr);
}

class SceneLoaderOnMapTest : public ScenesTest {
protected:
    void SetUp() override {
        // Starting away from MainMenu makes the fallback to it a visible change of scene.
        start_scene_ = "Map";
        ScenesTest::SetUp();
    }
};

TEST_F(SceneLoaderOnMapTest, AMissingTargetLoadsTheFirstScene) {
    auto handler = SceneLoaderBase::SwitchToScene("NoSuchScene", 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "MainMenu");
    // The handler the caller holds is updated to the scene that was really loaded, not the one
    // asked for.
    EXPECT_EQ(handler->target_scene, "MainMenu");
}

class WithoutFirstSceneTest : public ScenesTest {
protected:
    void SetUp() override {
        // The fallback scene does not exist either, so a missing target leaves the loader with
        // nothing to load.
        settings_ = R"({"first_scene_name": "Nowhere"})";
        ScenesTest::SetUp();
    }
};

TEST_F(WithoutFirstSceneTest, WhenNothingCanLoadTheSwitchStaysBusyBehindTheNoConnectionBox) {
    // These copies let the box come from its real template, which is_empty_template confirms
    // below.
    CopyGameAssets({"WarningPanel.prefab.json", "WarningPanelAnimator.controller.json", "Nointernet.sprite.json"});
    SceneLoaderBase::SwitchToScene("NoSuchScene", 0.1f);
    // False is the wanted result here: the transition must not end, and the old scene stays active
    // behind an opaque overlay.
    EXPECT_FALSE(RunUntilIdle(1));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(kTag) + "First scene Nowhere are not found."));
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(OverlayAlpha(), 1);
    // The box lies above the fade, its blinking picture on.
    WarningPanel* box = WarningPanel::Agent();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->is_empty_template);
    engine::Transform* canvas = box->GetTransform()->Parent();
    // The last sibling is drawn over the others, so this index puts the box on top of the fade.
    EXPECT_EQ(box->GetTransform()->GetSiblingIndex(), canvas->ChildCount() - 1);
    EXPECT_TRUE(box->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(box->image->GetGameObject()->ActiveInHierarchy());
}

TEST_F(SceneLoaderTest, AHandlerIsNeverReused) {
    auto handler = SceneLoaderBase::SwitchToScene("Map", 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    // The test still holds the handler after its transition has ended, and handing it back gives
    // null and an error in place of a second run.
    EXPECT_EQ(SceneLoaderBase::ApplyTransition(handler), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string(kTag) + "The current transition is considered completed and cannot be reused."));
}

TEST_F(SceneLoaderTest, SettingATargetNeedsARunningTransition) {
    SceneLoaderBase::SetTargetScene("Map");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string(kTag) + "You can set the target scene only when switching the scene transition."));
    // With no transition running the target name reads as the active scene, unchanged by the
    // refused call.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");

    SceneLoaderBase::SwitchToScene("Map", 0.1f);
    // Called before any frame has run, so the transition that was started for Map ends in NewShop.
    SceneLoaderBase::SetTargetScene("NewShop");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "NewShop");
}

TEST_F(SceneLoaderTest, TransitionMethodNoneSwitchesWithoutAFade) {
    // The method overrides the duration: 0.5 is passed, yet both fades come out as 0.
    auto handler = SceneLoader::SwitchToScene(Scenes::Map, TransitionMethod::None, 0.5f, engine::LoadSceneMode::Single);
    EXPECT_EQ(handler->fade_in_duration, 0);
    EXPECT_EQ(handler->fade_out_duration, 0);
    // The limit is shorter than the 0.5 passed above, so a fade of that length could not finish in
    // time.
    ASSERT_TRUE(RunUntilIdle(0.2f));
    EXPECT_EQ(Active(), "Map");
    EXPECT_TRUE(Logged("All Offers are checked and skipped"));
}

TEST_F(SceneLoaderTest, SubscribersOfSceneLoadedHearEveryChangeAndAThrowingOneIsDropped) {
    std::vector<std::pair<Scenes, Scenes>> heard;
    int thrown = 0;
    // Subscribed ahead of the recording one, so the test also shows that an exception does not
    // keep later subscribers from being called.
    SceneLoader::OnSceneLoaded += SceneLoader::OnSceneLoadedDelegate([&](Scenes, Scenes) {
        ++thrown;
        throw std::runtime_error("subscriber failed");
    });
    SceneLoader::OnSceneLoaded += SceneLoader::OnSceneLoadedDelegate([&](Scenes from, Scenes to) { heard.push_back({from, to}); });

    SceneLoader::SwitchToScene(Scenes::Map, 0.1f);
    ASSERT_TRUE(RunUntilIdle());
    SceneLoader::SwitchToScene(Scenes::NewShop, 0.1f);
    ASSERT_TRUE(RunUntilIdle());

    // Two scene changes but one throw: the subscriber was removed after its first failure.
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "SafeEvent runtime_error - subscriber failed"));
    std::vector<std::pair<Scenes, Scenes>> expected = {{Scenes::MainMenu, Scenes::Map}, {Scenes::Map, Scenes::NewShop}};
    EXPECT_EQ(heard, expected);
}

TEST_F(SceneLoaderTest, EscapeSwitchesToTheTargetSceneWhileTheComponentIsEnabled) {
    // Key down and key up go into separate frames, so the key is released again before the next
    // press.
    auto press = [this](engine::KeyCode key) {
        engine::Input::QueueKeyDown(key);
        Frames(1);
        engine::Input::QueueKeyUp(key);
        Frames(1);
    };
    auto* back = engine::GameObject::Create("Back")->AddComponent<SwitchBackToScene>();
    back->target_scene = Scenes::Map;
    press(engine::KeyCode::Return);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "only the back key counts";
    back->SetEnabled(false);
    press(engine::KeyCode::Escape);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel()) << "a disabled component does not listen";
    back->SetEnabled(true);
    press(engine::KeyCode::Escape);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Active(), "Map");
}

TEST_F(SceneLoaderTest, BufferManagerHandsValuesOnAndDropsItsEmptyTable) {
    EXPECT_EQ(BufferManager::GetVar<Scenes>("NextScene"), Scenes::None);
    BufferManager::SetVar("NextScene", Scenes::Map);
    EXPECT_EQ(BufferManager::GetVar<Scenes>("NextScene"), Scenes::Map);
    // A stored value of another type counts as absent, so the caller's default of 7 comes back.
    EXPECT_EQ(BufferManager::GetVar<int>("NextScene", 7), 7);  // not an int
    BufferManager::RemoveVar("NextScene");
    // Removing the last value also removes the table, and reading from the missing table gives the
    // default again.
    EXPECT_FALSE(BufferManager::HasTable());
    EXPECT_EQ(BufferManager::GetVar<Scenes>("NextScene"), Scenes::None);
}

class StartSceneTest : public ScenesTest {
protected:
    void SetUp() override {
        start_scene_ = "InitScene";
        ScenesTest::SetUp();
    }
};

TEST_F(StartSceneTest, TheStartHookLeavesInitSceneForTheFirstSceneAtTheEndOfTheFrame) {
    // InitScene maps to the enum's None, and the name check accepts "none" for it in lower case.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));

    SceneLoaderBase::StaticAwake();
    // The hook only schedules the switch; no transition is running until a frame has passed.
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Frames(1);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
    EXPECT_EQ(SceneLoaderBase::GetTransitionHandler()->fade_in_duration, 0.5f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
}

TEST_F(SceneLoaderTest, TheStartHookDoesNothingOutsideInitScene) {
    SceneLoaderBase::StaticAwake();
    // The hook acts at the end of a frame, so two frames give it time to start a switch if it were
    // going to.
    Frames(2);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace QLM
