/*
 * Checks the countdown dial: counting, the event at the end, penalties that cut the time, and
 * sliding in and out. The fills and the hand show the share of time used, so a full dial reads 0
 * and half of the time reads 0.5. A penalty cuts the remaining time at once, while the red fill
 * runs ahead and the white one follows; the count stands still until both have finished. The
 * fixture activates the dial in its parked position and counts the time-over events in a field
 * that the tests compare.
 */
#include "game/minigames/common/time_controller.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "minigames_fixture.h"

namespace game {
namespace {

class TimeControllerTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
        dial = TimeController::Instance();
        ASSERT_NE(dial, nullptr);
        // The handler writes to the fixture's counter, so a test sees how often the event came and
        // not merely that it did.
        dial->TimeIsOverEvent.Add(engine::Action<>::Bound(dial, [this] { ++overs; }));
        dial->ActivateTimer({533, 110, 0}, false);
    }
    float White() const { return dial->transform->GetComponent<engine::Image>()->FillAmount(); }
    float Red() const { return dial->redTransform->GetComponent<engine::Image>()->FillAmount(); }
    // The turn around z in degrees; a whole count is one full turn.
    float Hand() const { return dial->arrow->LocalEulerAngles().z; }

    TimeController* dial = nullptr;
    int overs = 0;
};

TEST_F(TimeControllerTest, AFreshDialIsFullParkedAndKeptAcrossScenes) {
    EXPECT_EQ(dial->GetGameObject()->Name(), "TimeController");
    EXPECT_FLOAT_EQ(dial->TimeToArrowAngle(), 1);
    EXPECT_EQ(dial->_mainObject->AnchoredPosition(), engine::Vector2(533, 110));
    // The new scene becomes active before the old one is unloaded, so one scene is there
    // throughout; the same pointer afterwards shows that the dial was not rebuilt.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Next"));
    engine::SceneManager::UnloadSceneAsync("Test");
    Frames(2);
    EXPECT_EQ(TimeController::Instance(), dial);
}

TEST_F(TimeControllerTest, SixtySecondsTurnTheHandBackAndRaiseTheEventOnceAfterTheTimeIsUsedUp) {
    dial->StartCount(60);
    EXPECT_NEAR(dial->TimeToArrowAngle(), 1, 0.001f);
    // Half of 60 s: the white fill is 30 / 60 = 0.5 and the hand stands at 360 * 0.5 = 180
    // degrees.
    Seconds(30);
    EXPECT_NEAR(dial->LeftTime(), 30, 0.05f);
    EXPECT_NEAR(White(), 0.5f, 0.002f);
    EXPECT_NEAR(Hand(), 180, 0.5f);
    EXPECT_FLOAT_EQ(Red(), 0);
    while (dial->LeftTime() > 0) Frames(1);
    EXPECT_EQ(overs, 0);  // the step that used the time up raises nothing yet
    Frames(1);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(dial->IsCounting());
    // Another second of frames shows that the event is not raised again once the count has ended.
    Seconds(1);
    EXPECT_EQ(overs, 1);
}

TEST_F(TimeControllerTest, KeyEEndsTheTime) {
    dial->StartCount(60);
    Frames(1);
    // The queued key takes effect in the next frame, which empties the time; the event follows one
    // frame later, as when the time runs out by itself.
    engine::Input::QueueKeyDown(engine::KeyCode::E);
    Frames(1);
    engine::Input::QueueKeyUp(engine::KeyCode::E);
    EXPECT_FLOAT_EQ(dial->LeftTime(), 0);
    Frames(1);
    EXPECT_EQ(overs, 1);
}

TEST_F(TimeControllerTest, APenaltyRunsTheRedFillAheadThenTheWhiteCatchesUpAndTheCountGoesOn) {
    dial->StartCount(60);
    Seconds(6);  // 54 s left, a tenth used
    dial->TakeTimeOff(6, 0.25f);  // a tenth more, red for 0.4 s
    // The cut applies at once, 54 - 6 = 48, although the fills have yet to move.
    EXPECT_NEAR(dial->LeftTime(), 48, 0.05f);
    EXPECT_FALSE(dial->IsCounting());
    // The red starts from the white's 0.1 and moves at 0.25 of the dial per second: 0.1 + 0.2 *
    // 0.25 = 0.15.
    Seconds(0.2f);
    EXPECT_NEAR(Red(), 0.15f, 0.01f);  // half-way
    EXPECT_NEAR(White(), 0.1f, 0.01f);
    // 0.45 s after the cut the red has arrived, and the white has had about 0.05 s of its 0.3 s.
    Seconds(0.25f);
    EXPECT_NEAR(Red(), 0.2f, 0.005f);
    EXPECT_LT(White(), 0.2f);  // catching up over 0.3 s
    // 0.8 s after the cut, past the 0.4 + 0.3 = 0.7 s that both fills need, so the count is
    // running again.
    Seconds(0.35f);
    EXPECT_NEAR(White(), 0.2f, 0.01f);
    EXPECT_TRUE(dial->IsCounting());
    const float left = dial->LeftTime();
    Seconds(1);
    EXPECT_NEAR(dial->LeftTime(), left - 1, 0.05f);
    EXPECT_EQ(overs, 0);
}

TEST_F(TimeControllerTest, PenaltiesInTheirEdgeCases) {
    struct Case {
        const char* name;
        int seconds;
        bool stopFirst;                     // StopCount before the cut
        void (*during)(TimeController*);  // 0.1 s into the animation
        float left;                         // the time left right after the cuts
        float wait;                         // then, until the animations are over
        int overs;
        bool counting;
    };
    // The expected times follow one second of counting: 3 - 1 - 5 = -3, so the time may go below
    // zero; 60 - 1 - 5 - 5 = 49 with two cuts; 59 after StopCount, since a stopped dial takes no
    // penalty; 54 when deactivated, where the cut already made stays.
    const Case cases[] = {
        // 2 of 3 s left: the red runs the whole dial down (its speed is the cut's share, 5/3 of the
        // dial over 6.7 s), the white follows, and the event comes instead of the count.
        {"larger than the time left", 3, false, nullptr, -3, 7.5f, 1, false},
        // The second starts from what the white fill shows, and the count goes on afterwards.
        {"a second one mid-animation", 60, false, [](TimeController* d) { d->TakeTimeOff(5, 0.25f); }, 49, 1.5f, 0, true},
        {"after StopCount", 60, true, nullptr, 59, 1.5f, 0, false},
        {"DeactivateTimer mid-penalty", 60, false, [](TimeController* d) { d->DeactivateTimer(); }, 54, 1.5f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overs = 0;
        // All cases share one dial, so each starts by activating it anew and ends with StopCount.
        dial->ActivateTimer({533, 110, 0}, false);
        dial->StartCount(c.seconds);
        Seconds(1);
        if (c.stopFirst) dial->StopCount();
        dial->TakeTimeOff(5, 0.25f);
        Seconds(0.1f);
        if (c.during) c.during(dial);
        EXPECT_NEAR(dial->LeftTime(), c.left, 0.05f);
        Seconds(c.wait);
        EXPECT_EQ(overs, c.overs);
        EXPECT_EQ(dial->IsCounting(), c.counting);
        if (c.counting) {
            // The margin is small because the count stands still during the animations, so only
            // part of the wait comes off.
            EXPECT_LT(dial->LeftTime(), c.left - 0.2f);
        }
        dial->StopCount();
    }
}

TEST_F(TimeControllerTest, ADeactivatedDialIsEmptyAndNothingWakesItInTheNextGame) {
    dial->StartCount(60);
    Seconds(1);
    dial->TakeTimeOff(5, 0.25f);
    dial->DeactivateTimer();
    EXPECT_FALSE(dial->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(White(), 0);
    EXPECT_FLOAT_EQ(Red(), 0);
    EXPECT_NEAR(Hand(), 0, 0.01f);
    dial->ActivateTimer({533, 110, 0}, false);
    // The penalty's animation would need about 0.33 + 0.3 s, so within 2 s a leftover one would
    // have started the count again.
    Seconds(2);
    EXPECT_FALSE(dial->IsCounting());
    EXPECT_FLOAT_EQ(dial->TimeToArrowAngle(), 1);
    EXPECT_EQ(overs, 0);
}

TEST_F(TimeControllerTest, ShowAndHideSlideTheDialWithTheirSound) {
    dial->ShowTimer({533, -90, 0}, 1);
    EXPECT_TRUE(Playing("Zvyk zaleta"));
    Seconds(1.1f);
    EXPECT_EQ(dial->_mainObject->AnchoredPosition(), engine::Vector2(533, -90));
    // Stopped by hand so that the next check hears the sound of HideTimer and not the rest of this
    // one.
    QLM::AudioControllerBase::StopSound("Zvyk zaleta");
    dial->HideTimer({533, 110, 0}, 1);
    EXPECT_TRUE(Playing("Zvyk zaleta"));
    Seconds(1.1f);
    EXPECT_EQ(dial->_mainObject->AnchoredPosition(), engine::Vector2(533, 110));
}

}  // namespace
}  // namespace game
