/*
 * Covers the phase in which the camera goes down to the dragons and taps heat the vat. A helper
 * plays the cooking up to that phase, and the tests then set the steam rate and the thermometer
 * column by hand, call the controller's tap and steam methods directly and watch its state. Timed
 * behaviour is checked just before and just after its limit. Animator states show whether a dragon
 * wakes or sleeps, and counted log lines show whether it is heard.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/laboratory/flame_controller.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/thermometer_controller.h"
#include "game/laboratory/tutorial/finger_tutorial.h"

namespace game {
namespace {

using S = PotionLaboratoryState;

class DragonsTest : public testing::LaboratoryTest {
protected:
    // Drags ingredients until the camera is down at the dragons and they may be tapped.
    void ReachDragons() {
        Order(3, "Cooking", "POTION", 1);
        OpenLaboratory();
        // The order has seven ingredients, six commons and the main one, and the dragon turn falls
        // among the commons, so the phase must come before the seven passes are used up.
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(Until([] { return IngredientReady() || Lab()->stateOfLaboratory() == S::TOUCH_TO_DRAGON; }, 8));
            if (Lab()->stateOfLaboratory() == S::TOUCH_TO_DRAGON) return;
            DragIngredient();
        }
        FAIL() << "no dragon phase";
    }
    static ThermometerController* Thermometer() { return Lab()->_thermometer.Get(); }
    static engine::ParticleSystem* SmallSteam() { return Lab()->_steamSmall.Get(); }
    // The column height is the vertical scale of the red line, not a position.
    static float Column() { return Thermometer()->_redLine->LocalScale().y; }
    static void SetColumn(float y) {
        engine::Transform* line = Thermometer()->_redLine.Get();
        line->SetLocalScale({1, y, 1});
    }
    static bool Is(const FlameController* dragon, const char* state) {
        return dragon->Animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static FlameController* Dragon(size_t i) { return Lab()->Dragons()[i].Get(); }
};

TEST_F(DragonsTest, ThePhaseEndsOnARateOfFortyWithAFullColumnOnly) {
    struct Case {
        float rate;
        float column;
        bool ends;
    };
    // The limit is tested on the rate after growing by 5: 34 gives 39 and is too little, 35 gives
    // 40 and ends the phase, and 40 gives 45 but fails because a column of 3.0 is not full.
    for (Case c : {Case{34, 4.685f, false}, Case{35, 4.685f, true}, Case{40, 3.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " at " + std::to_string(c.column));
        ReachDragons();
        EXPECT_TRUE(Thermometer()->canChangeTemperature());
        EXPECT_FALSE(Lab()->_steamBig->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(SmallSteam()->GetGameObject()->ActiveSelf());
        SmallSteam()->SetRateOverTime(c.rate);
        SetColumn(c.column);
        Lab()->GrowUpSteam(5);
        EXPECT_EQ(Lab()->SmokeWasGrown(), c.ends);
        EXPECT_EQ(Lab()->stateOfLaboratory(), c.ends ? S::NONE : S::TOUCH_TO_DRAGON);
        EXPECT_EQ(Lab()->_steamBig->GetGameObject()->ActiveSelf(), c.ends);
        EXPECT_EQ(Thermometer()->canChangeTemperature(), !c.ends);
        // The rate grows in all three cases, whether or not the phase ends.
        EXPECT_FLOAT_EQ(SmallSteam()->RateOverTime(), c.rate + 5);
        engine::SceneManager::LoadScene("Map");
        Frame();
    }
}

TEST_F(DragonsTest, TheSteamNeverFallsUnderTwoWhileTheColumnFollowsItDownToZero) {
    ReachDragons();
    SmallSteam()->SetRateOverTime(2);
    SetColumn(1);
    // The rate would become -1 but is held at 2. The column has a separate floor, 0, and needs
    // some frames to sink there.
    Lab()->GrowUpSteam(-3);
    EXPECT_FLOAT_EQ(SmallSteam()->RateOverTime(), 2);
    Seconds(0.6f);  // the decay of the phase runs too
    EXPECT_FLOAT_EQ(SmallSteam()->RateOverTime(), 2);
    EXPECT_FLOAT_EQ(Column(), 0);
    EXPECT_FALSE(Thermometer()->TermometerIsFull());
}

TEST_F(DragonsTest, TapsKeepTheDragonsAwakeAndFourAndAHalfSecondsOfQuietSendThemToSleepInTurn) {
    ReachDragons();
    // The phase begins with the dragons asleep, so the first tap has to wake them.
    ASSERT_TRUE(Lab()->DragonSleep());
    Lab()->DragonUseFire(nullptr);
    Frame();
    EXPECT_TRUE(Is(Dragon(0), "wakeup"));
    EXPECT_FALSE(Is(Dragon(1), "wakeup"));
    Seconds(0.75f);
    // Either state will do, because the second dragon starts later and may already have finished
    // waking.
    EXPECT_TRUE(Is(Dragon(1), "wakeup") || Is(Dragon(1), "awake"));
    // The three taps span six seconds, longer than the 4.5 allowed, so the dragons stay awake only
    // if each tap restarts the wait.
    for (int i = 0; i < 3; ++i) {
        Seconds(2);
        Lab()->DragonUseFire(nullptr);
        EXPECT_FALSE(Lab()->DragonSleep());
    }
    // Stops at 4.4 seconds after the last tap; the further 0.2 crosses the limit of 4.5.
    Seconds(4.4f);
    EXPECT_FALSE(Lab()->DragonSleep());
    Seconds(0.2f);
    EXPECT_TRUE(Lab()->DragonSleep());
    EXPECT_TRUE(Is(Dragon(0), "fall_asleep"));
    EXPECT_FALSE(Is(Dragon(1), "fall_asleep"));
    Seconds(0.75f);
    EXPECT_TRUE(Is(Dragon(1), "fall_asleep") || Is(Dragon(1), "sleep"));
    const int breaths = Lines("[dragon_breath");
    Lab()->DragonUseFire(nullptr);  // the next tap wakes them in the same order
    Frame();
    EXPECT_TRUE(Is(Dragon(0), "wakeup"));
    Seconds(1.5f);
    EXPECT_GT(Lines("[dragon_breath"), breaths);
}

TEST_F(DragonsTest, TheTapHintComesSevenSecondsAfterTheLastTap) {
    ReachDragons();
    // The reminder uses the same clip as the introduction, so the count must be taken after that
    // line has played.
    ASSERT_TRUE(Until([&] { return Played("kx-134"); }, 3));  // the introduction's second line
    Lab()->DragonUseFire(nullptr);
    const int reminders = Plays("kx-134");
    // The checks fall at 6.9 and 7.1 seconds after the tap, on both sides of the limit.
    Seconds(6.9f);
    // The hand may not exist before its first hint, so null is accepted here as well as a hand at
    // rest.
    EXPECT_TRUE(Lab()->Finger() == nullptr || !Lab()->Finger()->IsPlaying());
    EXPECT_EQ(Plays("kx-134"), reminders);
    Seconds(0.2f);
    ASSERT_NE(Lab()->Finger(), nullptr);
    EXPECT_TRUE(Lab()->Finger()->IsPlaying());
    EXPECT_EQ(Plays("kx-134"), reminders + 1);
    Lab()->DragonUseFire(nullptr);  // a tap stops the hand
    EXPECT_FALSE(Lab()->Finger()->IsPlaying());
}

TEST_F(DragonsTest, ThePhaseRunsOnceAndTheTrayBringsTheNextIngredientWithSilentDragons) {
    ReachDragons();
    const int left = Lab()->CountOfUsedIngrids();
    SmallSteam()->SetRateOverTime(40);
    SetColumn(4.685f);
    Lab()->GrowUpSteam(5);
    ASSERT_TRUE(Lab()->SmokeWasGrown());
    Lab()->GrowUpSteam(5);  // once only
    EXPECT_FALSE(Thermometer()->canChangeTemperature());
    // Marking the dragons as used goes with the end of the phase, and the silence checked below
    // depends on them having finished.
    for (const auto& dragon : Lab()->Dragons()) EXPECT_TRUE(dragon->dragonIsUsed);
    ASSERT_TRUE(Until(IngredientReady, 3));
    // The camera must be back at its upper height by the time the next ingredient is ready to
    // drag.
    EXPECT_NEAR(engine::Camera::Main()->GetTransform()->Position().y, CookingPotionController::kCameraUpY, 1e-4);
    // The dragon phase itself uses up no ingredient.
    EXPECT_EQ(Lab()->CountOfUsedIngrids(), left);
    // Breathing and snoring are counted separately, so a dragon that merely changed from one to
    // the other would still be caught.
    const int breaths = Lines("[dragon_breath"), snores = Lines("[dragon_sleeping");
    Seconds(3);
    EXPECT_EQ(Lines("[dragon_breath"), breaths);
    EXPECT_EQ(Lines("[dragon_sleeping"), snores);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace game
