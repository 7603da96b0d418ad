#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_state.h"
#include "engine/core/game_object.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/tutorial/drag_n_drop.h"
#include "game/laboratory/tutorial/finger_manager.h"
#include "game/laboratory/tutorial/finger_tutorial.h"
#include "game/laboratory/tutorial/swipe.h"
#include "game/laboratory/tutorial/tap.h"
#include "game/laboratory/tutorial/tap_n_hold.h"
#include "game/laboratory/tutorial/zoom.h"

namespace game {
namespace {

using QLM_Tutorials::FingerAnimations;
using QLM_Tutorials::FingerTutorial;
using QLM_Tutorials::FingerUtils;
using engine::Vector3;

class GesturesTest : public testing::LaboratoryTest {
protected:
    void SetUp() override {
        LaboratoryTest::SetUp();
        FingerManager::fingerList.clear();
        FingerManager::Init();
    }
    static Vector3 At(const FingerTutorial& t) { return t.finger->GetTransform()->Position(); }
    static std::string Clip(const FingerTutorial& t) {
        auto entry = t.finger->skeleton->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    // One pass of the laboratory's drag hint: press, a 0.7-s drag, lift.
    static constexpr float kPress = 0.3f, kDrag = 0.7f, kLift = 0.3f;
};

TEST_F(GesturesTest, TheDragHintPressesDragsLiftsAndStartsAgainUntilStopped) {
    const Vector3 from{-6, -3, 0}, to{0.5f, -2, 0};
    auto drag = std::make_shared<DragNDrop>(from, to, kDrag);
    int starts = 0, updates = 0, waypoints = 0, completed = 0;
    drag->SetLoops(-1, engine::LoopType::Restart)
        .OnStart([&] { ++starts; })
        .OnUpdate([&] { ++updates; })
        .OnWayPointChange([&] { ++waypoints; })
        .OnComplete([&] { ++completed; })
        .SetDelay(5);  // stored, not applied
    FingerTutorial tutorial(drag);
    tutorial.Play();
    EXPECT_EQ(At(tutorial), from);
    EXPECT_EQ(Clip(tutorial), "Tap_Down");
    Seconds(kPress - 0.05f);
    EXPECT_EQ(At(tutorial), from);
    EXPECT_EQ(starts, 1);
    Seconds(0.1f);
    EXPECT_EQ(starts, 2);  // the drag phase starts them again
    EXPECT_NE(At(tutorial), from);
    Seconds(kDrag);  // lifting at the end of the path
    EXPECT_NEAR((At(tutorial) - to).Magnitude(), 0, 1e-3);
    EXPECT_EQ(Clip(tutorial), "Tap_Up");
    EXPECT_GT(waypoints, 0);
    EXPECT_LT(waypoints, 5);
    EXPECT_GT(updates, 50);
    Seconds(kLift);
    EXPECT_EQ(Clip(tutorial), "Tap_Down");  // the next pass presses at the start again
    EXPECT_NEAR((At(tutorial) - from).Magnitude(), 0, 1e-3);
    EXPECT_EQ(starts, 3);
    Seconds(5);
    tutorial.Stop();
    EXPECT_EQ(completed, 0);
}

TEST_F(GesturesTest, ATapWithThreeLoopsCompletesAfterThreeClipLengthsWhileItsClipLoops) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        auto tap = std::make_shared<Tap>(Vector3(1, 1, 0), false);
        int completed = 0;
        tap->SetLoops(3).OnComplete([&] { ++completed; });
        FingerTutorial tutorial(tap);
        tutorial.Play();
        EXPECT_EQ(Clip(tutorial), "Tap");
        EXPECT_TRUE(tutorial.finger->skeleton->GetAnimationState()->GetCurrent(0)->Loop());
        if (paused) tutorial.Pause();  // freezes the hand only
        Seconds(3 * FingerUtils::TAP_ANIM_LENGTH - 0.05f);
        EXPECT_EQ(completed, 0);
        Seconds(0.1f);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(GesturesTest, APausedSwipeOrDragHintHoldsWhereItIs) {
    auto swipe = std::make_shared<Swipe>(Vector3(0, 0, 0), Vector3(2, 0, 0));
    FingerTutorial swiping(swipe);
    auto drag = std::make_shared<DragNDrop>(Vector3(0, 3, 0), Vector3(3, 3, 0), kDrag);
    FingerTutorial dragging(drag);
    swiping.Play();
    dragging.Play();
    Seconds(0.5f);
    swiping.Pause();
    dragging.Pause();
    const Vector3 swipeAt = At(swiping), dragAt = At(dragging);
    Seconds(1);
    EXPECT_EQ(At(swiping), swipeAt);
    EXPECT_EQ(At(dragging), dragAt);
}

TEST_F(GesturesTest, AnIntervalSwipeTakesTheClipOfItsDominantAxisAndTiesGoSideways) {
    struct Case {
        Vector3 from, to;
        FingerAnimations clip;
    };
    const Case cases[] = {{{0, 0, 0}, {2, 2, 0}, FingerAnimations::Swipe_Right_Stationary},
                          {{2, 0, 0}, {0, 2, 0}, FingerAnimations::Swipe_Left_Stationary},
                          {{0, 2, 0}, {0, 0, 0}, FingerAnimations::Swipe_Down_Stationary},
                          {{0, 0, 0}, {1, 3, 0}, FingerAnimations::Swipe_Up_Stationary},
                          {{0, 0, 0}, {0, 0, 0}, FingerAnimations::Swipe_Right_Stationary}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.clip));
        EXPECT_EQ(Swipe::IntervalAnimation(c.from, c.to), c.clip);
    }
}

TEST_F(GesturesTest, AHoldWithANegativeDurationHoldsForAThousandSeconds) {
    auto hold = std::make_shared<TapNHold>(Vector3(0, 0, 0), -1);
    EXPECT_EQ(hold->duration, FingerUtils::INFINITY_DURATION);
    FingerTutorial tutorial(hold);
    tutorial.Play();
    EXPECT_TRUE(Played("TapNHold duration 1000") || Lines("TapNHold duration 1000") == 1);
    EXPECT_FLOAT_EQ(hold->tween.Duration(false), 1000);
}

TEST_F(GesturesTest, EveryPlayOfAZoomAddsOneStepCompleteLineToEachLaterLoopEnd) {
    auto zoom = std::make_shared<Zoom>(Vector3(0, 0, 0), ZoomType::In);
    zoom->SetLoops(-1);
    FingerTutorial tutorial(zoom);
    for (int i = 0; i < 3; ++i) tutorial.Play();
    Seconds(FingerUtils::ZOOM_ANIM_LENGTH + 0.05f);
    EXPECT_EQ(Lines(Zoom::kStepComplete), 3);
    Seconds(FingerUtils::ZOOM_ANIM_LENGTH);
    EXPECT_EQ(Lines(Zoom::kStepComplete), 6);
}

}  // namespace
}  // namespace game
