/*
 * Runs moves of a float or a vector as coroutines on a plain behaviour and checks the values they
 * deliver, their timing and their completion. The fixture's helper builds a float move that writes
 * into `values` and `completed`, which the tests compare after running frames. The first step
 * happens inside StartCoroutine, so a move is always one frame's share ahead of the time waited.
 */
#include "framework/ui/do_smooth_instruction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/framework/framework_fixture.h"

namespace QLM::testing {
namespace {

using engine::Vector3;

class DoSmoothInstructionTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
        Frames(1);  // a frame has passed, so the first step has a duration
    }

    // A float move that records every value and counts completions.
    DoSmoothInstruction::Ptr Float(float from, float to, float duration) {
        // The callbacks capture the fixture, so a move must not run after the test object is gone.
        auto move = std::make_shared<DoSmoothInstruction>(from, to, duration, [this](float v) { values.push_back(v); });
        return move->OnComplete([this] { ++completed; });
    }
    // The ends reached, in order (a 0 to 1 move reports 1 for every run that ends there).
    std::vector<float> Ends() const {
        // The start value is never delivered, so two restarting runs give {1, 1} with no 0 between
        // them, while a yoyo run back does report its 0. Rounding removes the tolerance, which
        // allows exact comparison.
        std::vector<float> ends;
        for (float v : values)
            if (std::fabs(v) < 1e-4f || std::fabs(v - 1) < 1e-4f) ends.push_back(std::round(v));
        return ends;
    }

    engine::Behaviour* host = nullptr;
    std::vector<float> values;
    int completed = 0;
};

TEST_F(DoSmoothInstructionTest, ZeroDurationDeliversTheTargetAndCompletesOnTheFirstStep) {
    // A negative duration is treated like zero. The multiplier stays 0 in both cases, so nothing
    // is divided by the duration.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        values.clear();
        completed = 0;
        auto move = Float(0.2f, 0.8f, duration);
        EXPECT_EQ(move->multiplier, 0);
        engine::Coroutine running = host->StartCoroutine(move);
        // No frame has run since the start: the one step inside StartCoroutine delivers the target
        // alone, without the start value.
        EXPECT_EQ(values, std::vector<float>{0.8f});
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(running.IsRunning());
    }
}

TEST_F(DoSmoothInstructionTest, ARunLastsTheDurationAtConstantSpeed) {
    host->StartCoroutine(Float(0, 1, 0.5f));
    // A distance of 1 in 0.5 s is a speed of 2 per second, so each frame adds 2 × kFrame and 0.25
    // s adds 0.5.
    Seconds(0.25f);
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values[1] - values[0], kFrame * 2, 1e-5f) << "one frame's share of the distance";
    EXPECT_NEAR(values.back(), 0.5f + kFrame * 2, 1e-4f);  // the first step ran in the starting frame
    EXPECT_EQ(completed, 0);
    Seconds(0.25f);
    // Compared exactly: with the early first step the sum would pass 1, so the last step has to
    // stop on the target itself.
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(DoSmoothInstructionTest, LoopsRunTheGivenNumberOfRuns) {
    struct Case {
        int loops;
        bool yoyo;
        std::vector<float> ends;
    };
    // The count is of runs, not of repeats after the first: three yoyo runs go 0 to 1, back to 0
    // and to 1 again. A count of 0 still makes one run.
    const Case cases[] = {
        {3, true, {1, 0, 1}},
        {2, false, {1, 1}},  // a restart jumps back to the start
        {1, true, {1}},
        {0, true, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << (c.yoyo ? " yoyo" : " restart"));
        values.clear();
        completed = 0;
        host->StartCoroutine(Float(0, 1, 0.1f)->SetLoop(c.loops, c.yoyo));
        Seconds(1);
        EXPECT_EQ(Ends(), c.ends);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(DoSmoothInstructionTest, EndlessLoopsNeverComplete) {
    auto move = Float(0, 1, 0.2f)->SetLoop(-1, true);
    host->StartCoroutine(move);
    Seconds(3);
    EXPECT_EQ(completed, 0);
    // The endless marker is not counted down as runs finish.
    EXPECT_EQ(move->loopCount, -1);
    // 3 s hold about 15 runs of 0.2 s; asking for 10 leaves room for frame rounding.
    EXPECT_GE(Ends().size(), 10u);
}

TEST_F(DoSmoothInstructionTest, UnscaledMovesRunDuringAPauseAndScaledOnesWait) {
    engine::Time::SetTimeScale(0);
    // Lets a frame pass under the new scale, so the first step of the scaled move already sees no
    // elapsed time.
    Frames(1);
    auto scaled = Float(0, 1, 0.2f);
    int unscaled_done = 0;
    // The empty action shows that a move also runs and completes without a setter.
    auto unscaled = std::make_shared<DoSmoothInstruction>(0.0f, 1.0f, 0.2f, engine::Action<float>())
                        ->SetUnscaleTime(true)
                        ->OnComplete([&] { ++unscaled_done; });
    host->StartCoroutine(scaled);
    host->StartCoroutine(unscaled);
    Seconds(0.3f);
    EXPECT_EQ(unscaled_done, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(scaled->current.x, 0);
}

TEST_F(DoSmoothInstructionTest, TheVectorFormMovesAlongTheLine) {
    std::vector<Vector3> seen;
    auto move = std::make_shared<DoSmoothInstruction>(Vector3(0, 0, 0), Vector3(3, 4, 0), 1.0f,
                                                      [&](Vector3 v) { seen.push_back(v); });
    EXPECT_TRUE(move->likeVector);
    // The multiplier is the speed: the line from (0, 0) to (3, 4) is 5 long and takes 1 s.
    EXPECT_FLOAT_EQ(move->multiplier, 5);
    host->StartCoroutine(move);
    Seconds(0.5f);
    ASSERT_FALSE(seen.empty());
    Vector3 half = seen.back();
    EXPECT_NEAR(half.y / half.x, 4.0f / 3.0f, 1e-4f) << "on the straight line";
    Seconds(0.6f);
    EXPECT_EQ(seen.back(), Vector3(3, 4, 0));
}

TEST_F(DoSmoothInstructionTest, FromSwapsTheEndsAndKeepsTheStart) {
    auto move = Float(0.2f, 0.9f, 0.1f)->From();
    EXPECT_FLOAT_EQ(move->current.x, 0.9f);
    EXPECT_FLOAT_EQ(move->target.x, 0.2f);
    // `startValue` keeps the original start, which after the swap equals the target.
    EXPECT_FLOAT_EQ(move->startValue.x, 0.2f);
    host->StartCoroutine(move);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(values.back(), 0.2f);
}

TEST_F(DoSmoothInstructionTest, TheMoveEndsWithItsObject) {
    host->StartCoroutine(Float(0, 1, 1));
    Frames(1);
    engine::Object::Destroy(host->GetGameObject());
    Frames(1);
    size_t seen = values.size();
    Seconds(1.5f);
    EXPECT_EQ(values.size(), seen);
    // Being cut off is not completing, so the callback stays silent.
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace QLM::testing
