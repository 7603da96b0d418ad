/*
 * Checks two timed effects: a scale pulse that swings an object between two sizes, and a drop that
 * flies once along a curve. The pulse tests start and stop it at chosen moments and count frames
 * until a size is reached, since a stop during a step behaves differently from one between steps.
 * The water tests follow the drop from hidden to shown to hidden again and check the middle point
 * of its path. Both run on simulated frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/loop.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/potion_water.h"
#include "game/laboratory/tutorial_controller.h"
#include "support/render_fixture.h"

namespace game {
namespace {

class ScalePulseTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // Drops the running tweens while their objects still exist, before the base takes the
        // scene down.
        engine::Tweens::Reset();
        EngineFixture::TearDown();
    }
    // Prepares a pulse without starting it. A timeScale of 0.5 makes each step half a second,
    // about 30 frames.
    TutorialController* Pulse(engine::Vector2 target_scale, engine::Vector2 start_scale) {
        item_ = MakeObject("Hint")->GetTransform();
        item_->SetLocalScale(engine::Vector3(start_scale));
        auto* pulse = MakeObject("Tutorial")->AddComponent<TutorialController>();
        pulse->target = item_;
        pulse->targetScale = target_scale;
        pulse->startScale = start_scale;
        pulse->timeScale = 0.5f;
        return pulse;
    }
    float ScaleX() const { return item_->LocalScale().x; }
    engine::Transform* item_ = nullptr;
};

// Frames until the scale is `x`, up to a second's worth; -1 when it never gets there.
int FramesUntil(const engine::Transform* item, float x) {
    // Looks before stepping, so a scale that is already right gives 0 and uses up no frame.
    for (int i = 0; i <= 60; ++i) {
        if (std::abs(item->LocalScale().x - x) < 1e-4f) return i;
        engine::Loop::Step(1.0f / 60);
    }
    return -1;
}

TEST_F(ScalePulseTest, ThePulseGoesBackAndForthUntilSwitchedOff) {
    TutorialController* pulse = Pulse({2, 2}, {1, 1});
    EXPECT_EQ(pulse, TutorialController::Instance());
    pulse->StartScaleTargetObject();
    // Half-second steps out and back.
    EXPECT_NEAR(31, FramesUntil(item_, 2), 1);
    EXPECT_NEAR(31, FramesUntil(item_, 1), 1);
    Step(10);
    EXPECT_GT(ScaleX(), 1.2f);  // and out again
    // Off while a step runs: the running step still ends at its goal, and no step follows.
    pulse->StopScaleTargetObject();
    // Ten of the step's roughly 30 frames have passed, so the rest must fit into 25.
    EXPECT_LE(FramesUntil(item_, 2), 25);
    Step(60);
    EXPECT_NEAR(2, ScaleX(), 1e-4f);
    EXPECT_FALSE(engine::Tweens::IsTweening(item_));
}

TEST_F(ScalePulseTest, SwitchedOffBetweenStepsItPutsTheStartSizeBack) {
    TutorialController* pulse = Pulse({2, 2}, {1, 1});
    pulse->StartScaleTargetObject();
    // FramesUntil returns in the frame that reaches the goal, which puts the stop below between
    // two steps. A result of -1 would make the rest pointless.
    ASSERT_GE(FramesUntil(item_, 2), 0);  // the first step has just ended
    pulse->StopScaleTargetObject();
    Step();
    // The start size is back after one frame, without a step of half a second leading to it.
    EXPECT_EQ(1, ScaleX());
    Step(40);
    EXPECT_EQ(1, ScaleX());
    // It starts again, from the target size.
    pulse->StartScaleTargetObject();
    EXPECT_NEAR(31, FramesUntil(item_, 2), 1);
}

TEST_F(ScalePulseTest, EqualSizesKeepScalingToTheSameSize) {
    TutorialController* pulse = Pulse({1.5f, 1.5f}, {1.5f, 1.5f});
    pulse->StartScaleTargetObject();
    int stepping_frames = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        stepping_frames += engine::Tweens::IsTweening(item_);
        EXPECT_NEAR(1.5f, ScaleX(), 1e-4f);
    }
    // A few of the 120 frames may fall between two steps, so not every one has to be tweening.
    EXPECT_GT(stepping_frames, 100);
}

TEST_F(ScalePulseTest, TheWaterFliesOnceTwoSecondsInAlongItsCurve) {
    engine::GameObject* drop = MakeObject("Drop");
    auto* water = MakeObject("PotionWater")->AddComponent<PotionWater>();
    water->particle = drop;
    water->start = MakeObject("Start", {-4, -1, 0})->GetTransform();
    water->end = MakeObject("End", {2, 3, 0})->GetTransform();
    Step();
    EXPECT_FALSE(drop->ActiveSelf());
    // The drop is still hidden at 1.9 s and shown at 2.1 s, which brackets the two-second delay.
    Seconds(1.9f);
    EXPECT_FALSE(drop->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(drop->ActiveSelf());
    EXPECT_TRUE(logs.Contains("start: (-4, -1), end: (2, 3)"));
    // The middle of (-4, -1) and (2, 3) is (-1, 1); a quarter unit added to each coordinate gives
    // the logged point.
    EXPECT_TRUE(logs.Contains("x: -0.75, y: 1.25"));
    Seconds(1.0f);
    // 3.1 s in, the flight of about a second is over and the drop rests at the end point; by 3.3 s
    // it is hidden.
    EXPECT_NEAR(2, drop->GetTransform()->Position().x, 1e-3f);
    Seconds(0.2f);
    EXPECT_FALSE(drop->ActiveSelf());
}

TEST_F(ScalePulseTest, TheWaterPathBendsThroughAPointAboveAndRightOfTheMiddle) {
    auto* water = MakeObject("PotionWater")->AddComponent<PotionWater>();
    // The path has three points: start, bend and end. The bend here is (4 / 2 + 0.25, 2 / 2 +
    // 0.25) = (2.25, 1.25).
    auto path = water->GeneratePotion({0, 0}, {4, 2});
    EXPECT_EQ(engine::Vector3(0, 0, 0), path[0]);
    EXPECT_EQ(engine::Vector3(2.25f, 1.25f, 0), path[1]);
    EXPECT_EQ(engine::Vector3(4, 2, 0), path[2]);
}

}  // namespace
}  // namespace game
