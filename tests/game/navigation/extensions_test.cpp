// The game's utility library: lists, colours, tween kills, the pulse, the talking mouth, the
// routine host and the wait object.
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/data/coroutine_waiter.h"
#include "game/data/e_color.h"
#include "game/data/e_list.h"
#include "game/data/extensions.h"
#include "game/data/global_routine_host.h"
#include "game/data/kivra_extension.h"
#include "game/data/m_extension.h"
#include "game/navigation/navigation_fixture.h"

namespace game {
namespace {

using Extensions::EColor;
using Extensions::EList;
using ExtensionsLib = Extensions::Extensions;
using Talk = MExtension::Extension;

class ExtensionsTest : public testing::NavigationTest {};

TEST_F(ExtensionsTest, ListIndexesCountDownAndCyclicIndexesWrapBothWays) {
    EXPECT_EQ(EList::ToListOfIndexes(3), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(EList::ToListOfIndexes(0).empty());
    EXPECT_TRUE(EList::ToListOfIndexes(-2).empty());
    const std::vector<int> five(5);
    struct Case {
        int origin, delta, expected;
    };
    // The index wraps in both directions: 2 + 13 = 15 gives 0 in a list of five, and 1 - 7 = -6
    // gives 4, where the plain C++ remainder would be -1.
    for (const Case& c : {Case{0, -1, 4}, Case{4, 1, 0}, Case{2, 13, 0}, Case{1, -7, 4}, Case{3, 0, 3}})
        EXPECT_EQ(EList::GetCyclicIndexByDelta(five, c.origin, c.delta), c.expected) << c.origin << " " << c.delta;
    // An empty list has no valid index to wrap to, so the call throws instead of dividing by a
    // size of zero.
    EXPECT_THROW(EList::GetCyclicIndexByDelta(std::vector<int>{}, 0, 1), engine::ArgumentException);
}

TEST_F(ExtensionsTest, TakingFromAnEmptyListFailsOrGivesTheDefault) {
    std::vector<int> empty;
    try {
        EList::EraseRandomGot(empty);
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "List is empty.");
    }
    // Unlike EraseRandomGot this does not throw; the 0 is the default int, so a caller cannot tell
    // it from a stored 0.
    EXPECT_EQ(EList::GetLastAndRemove(empty), 0);
    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(EList::GetLastAndRemove(list), 4);
    EList::Shuffle(list);
    // The shuffled order is not fixed, so the list is sorted before the comparison, which then
    // shows that no element was lost or doubled.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST_F(ExtensionsTest, HexTextReadsAsAColourAndTextThatIsNoColourFails) {
    struct Case {
        const char* hex;
        engine::Color32 expected;
    };
    // A default-built colour marks the texts that must throw, so it cannot serve as the expected
    // result of a valid one. Six digits give an alpha of 255, eight carry it in the last pair (80
    // is 128), and the prefix may be "#", "0x" or absent.
    for (const Case& c : {Case{"#FF8000", {255, 128, 0, 255}}, Case{"0x00000080", {0, 0, 0, 128}},
                          Case{"ff8000", {255, 128, 0, 255}}, Case{"#12345", {}}, Case{"", {}}, Case{"#GG0000", {}},
                          Case{"0x#", {}}}) {
        SCOPED_TRACE(c.hex);
        if (c.expected == engine::Color32{}) {
            EXPECT_THROW(EColor::HexToColor(c.hex), engine::ArgumentException);
            continue;
        }
        EXPECT_EQ(engine::Color32(EColor::HexToColor(c.hex)), c.expected);
    }
    // Alpha is left out of the text: the 7 does not appear.
    EXPECT_EQ(EColor::ColorToHex({255, 128, 0, 7}), "FF8000");
}

TEST_F(ExtensionsTest, KillIfPlayingKillsOnlyARunningTween) {
    engine::GameObject* go = engine::GameObject::Create("Target");
    ExtensionsLib::KillIfPlaying({}, true);  // no tween: nothing
    // Without SetAutoKill(false) the tween would be gone on completion, and there would be no
    // telling whether KillIfPlaying had spared it.
    engine::Tween done = engine::Tweens::Move(go->GetTransform(), {1, 0, 0}, 0.1f).SetAutoKill(false);
    Seconds(0.2f);
    ASSERT_TRUE(done.IsComplete());
    ExtensionsLib::KillIfPlaying(done, false);
    EXPECT_TRUE(done.IsActive()) << "a completed tween is left alone";
    engine::Tween running = engine::Tweens::Move(go->GetTransform(), {5, 0, 0}, 1);
    Frames(1);
    // The flag true completes the tween before it is killed, so the target jumps to x = 5 after a
    // single frame.
    ExtensionsLib::KillIfPlaying(running, true);
    EXPECT_FALSE(running.IsActive());
    EXPECT_EQ(go->GetTransform()->Position(), engine::Vector3(5, 0, 0)) << "completed on the way out";
}

TEST_F(ExtensionsTest, APulseStoppedByItsButtonStaysAtTheScaleItHadReached) {
    auto* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
    ExtensionsLib::PlayScaleAnimation(button, 2, 0.1f);
    Seconds(0.25f);
    // Taken in the middle of the pulse; stopping must freeze the scale here, neither finishing the
    // pulse nor going back to 1.
    const engine::Vector3 reached = button->GetTransform()->LocalScale();
    EXPECT_GT(reached.x, 1.04f);
    ExtensionsLib::StopScaleAnimation(button);
    Seconds(0.25f);
    EXPECT_EQ(button->GetTransform()->LocalScale(), reached);
    // The fixed pulse has no id: stopping by the button leaves it running.
    engine::Sequence fixed = Kivra::Extension::Extension::ScaleAnimation(button->GetTransform(), 2);
    ExtensionsLib::StopScaleAnimation(button);
    Seconds(0.25f);
    EXPECT_TRUE(fixed.IsPlaying());
    // The second pulse began from the frozen scale, so its growth is measured against that and not
    // against 1.
    EXPECT_GT(button->GetTransform()->LocalScale().x, reached.x * 1.15f);
}

TEST_F(ExtensionsTest, TheTimeBetweenTwoEventsIsUnsignedAndZeroWithoutBoth) {
    engine::AnimationClip one("one", 1, false);
    one.AddEvent({0.2f, "A", {}});
    // The clip holds a single event, so there is no pair to measure, even though both names match
    // it.
    EXPECT_EQ(ExtensionsLib::GetTimeBetweenAnimationEvents(&one, "A", "A"), 0);
    engine::AnimationClip two("two", 1, false);
    two.AddEvent({0.2f, "A", {}});
    two.AddEvent({0.5f, "B", {}});
    EXPECT_FLOAT_EQ(ExtensionsLib::GetTimeBetweenAnimationEvents(&two, "A", "B"), 0.3f);
    // The order of the names does not matter: the result is the absolute difference of 0.2 and
    // 0.5.
    EXPECT_FLOAT_EQ(ExtensionsLib::GetTimeBetweenAnimationEvents(&two, "B", "A"), 0.3f);
    EXPECT_EQ(ExtensionsLib::GetTimeBetweenAnimationEvents(&two, "A", "C"), 0);
    EXPECT_TRUE(log_.entries.empty()) << "the library's warnings go nowhere";
}

// Gives each talk test an animator with a second layer for the mouth. The talk plays on that
// layer, so the base layer can stay in its idle state.
class SpeakTest : public testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        controller_ = engine::AnimatorController::FromJson(engine::Json::parse(R"({"layers": [{"name": "Base", "default": "idle", "states": [{"name": "idle"}]},
            {"name": "Mouth", "weight": 1, "default": "empty", "states": [{"name": "empty"}, {"name": "only_mouth"}]}]})"), "talk");
        ASSERT_TRUE(controller_);
        animator_ = engine::GameObject::Create("Seller")->AddComponent<engine::Animator>();
        animator_->SetRuntimeAnimatorController(controller_.get());
    }
    // Layer 1 is "Mouth", the second in the JSON above; reordering the layers would break this.
    std::string Mouth() const { return animator_->GetCurrentAnimatorStateInfo(1).name; }

    // The animator gets a bare pointer, so the fixture owns the controller and keeps it for as
    // long as the test runs.
    std::unique_ptr<engine::AnimatorController> controller_;
    engine::Animator* animator_ = nullptr;
};

TEST_F(SpeakTest, ASecondTalkStopsTheFirstSoOnlyTheSecondEndCallFires) {
    int first = 0, second = 0;
    // Returns the length of the talk, 1.4 s for this sound.
    EXPECT_FLOAT_EQ(Talk::Speak(animator_, "booo1", [&] { ++first; }), 1.4f);
    Frames(1);
    EXPECT_EQ(Mouth(), "only_mouth");
    Seconds(0.5f);
    Talk::Speak(animator_, "CoinDrop", [&] { ++second; });
    EXPECT_FALSE(QLM::AudioController::IsSoundPlaying("booo1", QLM::StreamGroup::FX));
    // 2 s after the first talk began, past its 1.4 s, so its end call would have come by now if it
    // were still pending.
    Seconds(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Mouth(), "empty");
    EXPECT_FALSE(Talk::IsSpeaking(animator_));
}

TEST_F(SpeakTest, StopSpeakEndsTheTalkAndAGoneAnimatorIsNeverTouched) {
    int calls = 0;
    Talk::StopSpeak(animator_);  // never spoke: nothing
    Talk::Speak(animator_, "booo1", [&] { ++calls; });
    Talk::StopSpeak(animator_);
    // Longer than the 1.4 s talk, so a call that had merely been delayed would show up.
    Seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QLM::AudioController::IsSoundPlaying("booo1", QLM::StreamGroup::FX));
    Talk::Speak(animator_, "booo1", [&] { ++calls; });
    // The animator goes while its talk is still running; the pending end must then drop its call
    // and raise no exception.
    engine::Object::Destroy(animator_->GetGameObject());
    Seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log_.Contains(engine::LogType::Exception, ""));
}

TEST_F(ExtensionsTest, TheRoutineHostEndsWithItsSceneAndTheNextUseMakesANewOne) {
    OpenScene("Map");
    GlobalRoutineHost* first = GlobalRoutineHost::Instance();
    EXPECT_EQ(GlobalRoutineHost::Instance(), first);
    // The Ref turns false once the host is destroyed, whereas the plain pointer would still hold
    // the old address and could not be tested.
    engine::Ref<GlobalRoutineHost> old(first);
    engine::SceneManager::LoadScene("Leprikon");
    Seconds(0.1f);
    EXPECT_FALSE(old);
    EXPECT_NE(GlobalRoutineHost::Instance(), nullptr);
    EXPECT_EQ(GlobalRoutineHost::Instance()->GetGameObject()->Name(), "GlobalRoutineHost");
}

TEST_F(ExtensionsTest, ARoutineWaitingOnTheWaiterResumesTheFrameAfterTheRelease) {
    auto waiter = std::make_shared<CoroutineWaiter>();
    bool resumed = false;
    // The routine takes what it needs as parameters, which are copied into the coroutine's frame;
    // lambda captures would stay in the closure object and could be gone by the time it resumes.
    auto routine = [](std::shared_ptr<CoroutineWaiter> w, bool* done) -> engine::Routine {
        co_await w;
        *done = true;
    };
    GlobalRoutineHost::Instance()->StartExternalCoroutine(std::make_shared<engine::Routine>(routine(waiter, &resumed)));
    Seconds(0.5f);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(waiter->keepWaiting());
    waiter->Continue();
    // Continue merely releases the waiter. The routine itself goes on when the host next steps it,
    // so nothing has happened yet in this frame.
    EXPECT_FALSE(resumed);
    Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace game
