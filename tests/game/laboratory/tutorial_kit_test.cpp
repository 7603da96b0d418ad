/*
 * Plays the tutorial hand's gestures and follows the hand from the pool and back. A FingerTutorial
 * takes a hand from FingerManager when it is built, Play runs its gestures in turn, and the end of
 * the last one or Stop gives the hand back. The pool and the clip lengths in FingerUtils are
 * static and filled through FingerManager::Init, which therefore has to run before a tutorial is
 * built. The tests watch the callbacks, whether the hand is shown, its position and its skeleton's
 * time scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/tutorial/double_tap.h"
#include "game/laboratory/tutorial/finger_manager.h"
#include "game/laboratory/tutorial/finger_tutorial.h"
#include "game/laboratory/tutorial/finger_utils.h"
#include "game/laboratory/tutorial/tap.h"

namespace game {
namespace {

using QLM_Tutorials::Finger;
using QLM_Tutorials::FingerTutorial;
using QLM_Tutorials::FingerUtils;

class TutorialKitTest : public testing::LaboratoryTest {
protected:
    void SetUp() override {
        LaboratoryTest::SetUp();
        // The list is static and outlives a test, so hands left from an earlier scene are dropped
        // before the pool is set up again.
        FingerManager::fingerList.clear();
        FingerManager::Init();
    }
    static std::shared_ptr<Tap> EndlessTap(engine::Vector3 at = {1, 2, 0}) {
        auto tap = std::make_shared<Tap>(at, false);
        // A loop count of -1 repeats without end, so the gesture ends only when the test ends it.
        tap->SetLoops(-1);
        return tap;
    }
    // A missing hand counts as not shown.
    static bool Shown(const Finger* hand) { return hand && hand->GetGameObject()->ActiveSelf(); }
};

TEST_F(TutorialKitTest, TheHandsClipLengthsComeFromTheTemplate) {
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0.6f);
    EXPECT_FLOAT_EQ(FingerUtils::TAP_DOWN_ANIM_LENGTH, 0.3f);
    EXPECT_FLOAT_EQ(FingerUtils::TAP_UP_ANIM_LENGTH, 0.3f);
    EXPECT_FLOAT_EQ(FingerUtils::WIPE_ANIM_LENGTH, 1.2f);
    EXPECT_EQ(Errors(), 0);
}

// With a single gesture its own count of 3 decides and the tutorial's 5 is not used. Three taps of
// 0.6 s last 1.8 s: the hand is still there at about 1.7 s and gone at 1.85 s. The tutorial's
// completion callback does not run in this case, unlike for a chain.
TEST_F(TutorialKitTest, OneGestureRepeatsByItsOwnLoopsThenStopsAndHidesTheHand) {
    auto tap = std::make_shared<Tap>(engine::Vector3(1, 2, 0), false);
    tap->SetLoops(3);
    FingerTutorial tutorial(tap);
    int completed = 0;
    tutorial.SetLoops(5).OnComplete([&] { ++completed; });
    tutorial.Play();
    Finger* hand = tutorial.finger.Get();
    Frame();
    EXPECT_TRUE(Shown(hand));
    EXPECT_EQ(hand->GetTransform()->Position(), engine::Vector3(1, 2, 0));
    Seconds(3 * 0.6f - 0.1f);
    EXPECT_TRUE(Shown(hand));
    Seconds(0.15f);
    EXPECT_FALSE(Shown(hand));
    EXPECT_TRUE(hand->isAvaliable());
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_EQ(completed, 0);
}

TEST_F(TutorialKitTest, AChainPlaysItsGesturesInTurnForEachLoopThenCompletesOnce) {
    struct Case {
        int loops;
        int passes;
    };
    // A count of 0 still plays the chain once, the same as 1.
    for (Case c : {Case{2, 2}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.loops);
        std::vector<std::string> shown;
        auto first = std::make_shared<Tap>(engine::Vector3(0, 0, 0), false);
        auto second = std::make_shared<DoubleTap>(engine::Vector3(1, 0, 0), false);
        first->OnStart([&] { shown.push_back("tap"); });
        second->OnStart([&] { shown.push_back("double"); });
        FingerTutorial tutorial({first, second});
        int completed = 0;
        tutorial.SetLoops(c.loops).OnComplete([&] { ++completed; });
        tutorial.Play();
        // Lasts 4.2 s, time for three passes of a tap (0.6 s) and a double tap (0.8 s). The
        // longest case needs two, so one pass too many would show in the list.
        Seconds(3 * (0.6f + 0.8f));
        std::vector<std::string> expected;
        for (int i = 0; i < c.passes; ++i) expected.insert(expected.end(), {"tap", "double"});
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(Shown(tutorial.finger.Get()));
    }
}

TEST_F(TutorialKitTest, StopRunsNoCompletionAndGivesBackOnlyAHandItHolds) {
    auto tap = EndlessTap();
    int completed = 0;
    tap->OnComplete([&] { ++completed; });
    FingerTutorial first(tap);
    FingerTutorial second(EndlessTap());
    EXPECT_NE(first.finger.Get(), second.finger.Get());  // two tutorials, two hands
    first.Play();
    // Well past the 0.6 s of one tap, so the gesture has already repeated when it is stopped, and
    // still nothing counts as completed.
    Seconds(1);
    first.Stop();
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(first.finger->isAvaliable());
    EXPECT_FALSE(Shown(first.finger.Get()));
    // The second tutorial holds its hand though it was never played, so the one freed by the first
    // is the only one to take.
    FingerTutorial third(EndlessTap());
    EXPECT_EQ(third.finger.Get(), first.finger.Get());  // the freed hand is taken again
    third.Play();
    // The first tutorial still points to the hand it gave back, so Stop has to check who holds it;
    // otherwise it would hide the third one's hand in mid-gesture.
    first.Stop();  // not its hand any more
    EXPECT_FALSE(third.finger->isAvaliable());
    EXPECT_TRUE(Shown(third.finger.Get()));
    first.Play();  // a replay takes a hand of its own
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_NE(first.finger.Get(), third.finger.Get());
    EXPECT_NE(first.finger.Get(), second.finger.Get());
}

TEST_F(TutorialKitTest, HideKeepsTheUpdateCallbackRunningAndShowReplaysTheGestureFromItsStart) {
    FingerTutorial tutorial(EndlessTap({3, 1, 0}));
    int updates = 0;
    tutorial.OnUpdate([&] { ++updates; });
    tutorial.Play();
    Seconds(0.5f);
    tutorial.Hide();
    EXPECT_FALSE(Shown(tutorial.finger.Get()));
    EXPECT_FALSE(tutorial.IsPlaying());
    const int before = updates;
    Seconds(1);
    // A second is sixty frames; one frame is allowed for where the second begins.
    EXPECT_GE(updates, before + 59);
    // The hand is moved away so that its return to (3, 1) can only come from the gesture starting
    // anew.
    tutorial.finger->GetTransform()->SetPosition({9, 9, 0});
    tutorial.Show();
    EXPECT_TRUE(Shown(tutorial.finger.Get()));
    EXPECT_TRUE(tutorial.IsPlaying());
    EXPECT_EQ(tutorial.finger->GetTransform()->Position(), engine::Vector3(3, 1, 0));
}

TEST_F(TutorialKitTest, PauseFreezesTheHandAndShowKeepsItFrozenUntilPlay) {
    FingerTutorial tutorial(EndlessTap());
    tutorial.Play();
    Seconds(0.2f);
    tutorial.Pause();
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_EQ(tutorial.finger->skeleton->TimeScale(), 0);
    // Showing and freezing are separate: Show makes the tutorial count as playing again but leaves
    // the skeleton's time scale at 0, and only Play sets it back to 1.
    tutorial.Show();
    EXPECT_EQ(tutorial.finger->skeleton->TimeScale(), 0);
    EXPECT_TRUE(tutorial.IsPlaying());
    tutorial.Play();
    EXPECT_EQ(tutorial.finger->skeleton->TimeScale(), 1);
}

TEST_F(TutorialKitTest, HideShowPauseAndNextStepDoNothingBeforeTheFirstPlay) {
    FingerTutorial tutorial(EndlessTap());
    tutorial.Hide();
    tutorial.Show();
    tutorial.Pause();
    tutorial.NextStep();
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_FALSE(Shown(tutorial.finger.Get()));
    EXPECT_FALSE(tutorial.finger->isAvaliable());  // taken when it was built
    // A tutorial built without gestures accepts Play and Stop and stays idle.
    FingerTutorial empty;
    empty.Play();
    empty.Stop();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TutorialKitTest, NextStepMovesOnAsIfTheGestureHadFinished) {
    std::vector<std::string> shown;
    // The first tap has no end of its own, so the second can start only through NextStep.
    auto first = EndlessTap();
    auto second = EndlessTap({5, 0, 0});
    second->OnStart([&] { shown.push_back("second"); });
    FingerTutorial tutorial({first, second});
    tutorial.Play();
    Seconds(0.1f);
    tutorial.NextStep();
    Frame();
    EXPECT_EQ(shown, std::vector<std::string>{"second"});
    EXPECT_EQ(tutorial.finger->GetTransform()->Position(), engine::Vector3(5, 0, 0));
}

TEST_F(TutorialKitTest, ThePoolForgetsTheHandsOfAnUnloadedSceneAndMakesANewOne) {
    OpenScene("Map");
    Finger* old = FingerManager::GetAvaliableFinger();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(FingerManager::fingerList.size(), 1u);
    OpenScene("Leprikon");
    Finger* hand = FingerManager::GetAvaliableFinger();
    ASSERT_NE(hand, nullptr);
    // Still one: the hand of the old scene was taken off the list before the new one was added.
    // The old pointer must not be followed from here on.
    EXPECT_EQ(FingerManager::fingerList.size(), 1u);
    EXPECT_EQ(hand->GetGameObject()->GetScene()->Name(), "Leprikon");
    // The hand is handed out already taken, but stays hidden until a gesture shows it.
    EXPECT_FALSE(hand->isAvaliable());
    EXPECT_FALSE(Shown(hand));
}

TEST_F(TutorialKitTest, WithoutTheHandTemplateEveryHintStaysIdle) {
    const std::filesystem::path empty = folder_ / "no-assets";
    std::filesystem::create_directories(empty);
    engine::Application::SetAssetsPath(empty.string());
    // The template was loaded in SetUp; unless it is unloaded, the next Init could find it again
    // in spite of the empty folder.
    engine::Resources::UnloadAll();
    // Cleared so that the single error counted below is that of the second Init.
    log_.Clear();
    FingerManager::Init();
    EXPECT_EQ(Errors(), 1);
    // The length read by the first Init is not kept: a failed Init leaves 0.
    EXPECT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0);
    FingerTutorial tutorial(EndlessTap());
    tutorial.Play();
    Seconds(0.5f);
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_EQ(tutorial.finger.Get(), nullptr);
    tutorial.Stop();
}

TEST_F(TutorialKitTest, TheUtilitiesReportMissingDataAndShuffleOnACopy) {
    log_.Clear();
    EXPECT_EQ(FingerUtils::GetAnimLength(nullptr, "Tap"), 0);
    ASSERT_FALSE(log_.entries.empty());
    EXPECT_EQ(log_.entries.back().message,
              "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    FingerUtils::SetSkeletonAnimation(nullptr, "Tap", "", false, 0, 0, true);
    EXPECT_EQ(log_.entries.back().message, "SetAnimation: Anim is null");

    // Nothing and a single element have only one order, so they come back as they were.
    for (std::vector<int> input : {std::vector<int>{}, std::vector<int>{7}}) EXPECT_EQ(FingerUtils::Shuffle(input), input);
    std::vector<int> input(20);
    std::iota(input.begin(), input.end(), 0);
    const std::vector<int> kept = input;
    std::vector<int> shuffled = FingerUtils::Shuffle(input);
    EXPECT_EQ(input, kept);
    // Of all the orders of twenty elements only one is the original, so meeting it by chance is
    // next to impossible. Sorting afterwards shows that no element was lost or doubled.
    EXPECT_NE(shuffled, kept);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, kept);
}

}  // namespace
}  // namespace game
