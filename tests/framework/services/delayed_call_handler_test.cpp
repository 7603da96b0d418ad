/*
 * Checks when delayed and repeating calls fire, which clock they follow and what ends them. Most
 * tests run one frame first so that a frame length is known, then register a call and move time on
 * with Seconds. Calls are bound to the current scene unless they are asked to survive it, and a
 * callback may also be tied to an object whose end stops it.
 */
#include "framework/services/delayed_call_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/framework_fixture.h"
#include "framework/services/coroutine_handler.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

class DelayedCallHandlerTest : public FrameworkTest {};

TEST_F(DelayedCallHandlerTest, ADelayBelowOneFrameBecomesANextFrameCall) {
    Frames(1);  // the last frame lasted 1/60 s
    for (float time : {0.0f, 0.001f}) {
        int calls = 0;
        engine::Coroutine handle = DelayedCallHandler::Invoke(nullptr, [&] { ++calls; }, time);
        // There is no coroutine behind such a call, so the caller gets an empty handle and cannot
        // use it to cancel.
        EXPECT_FALSE(handle);
        EXPECT_EQ(calls, 0);
        Frames(1);
        EXPECT_EQ(calls, 1) << time;
    }
}

TEST_F(DelayedCallHandlerTest, ScaledDelayCallsBackOnceWhenItHasPassed) {
    Frames(1);
    int calls = 0;
    engine::Coroutine handle = DelayedCallHandler::Invoke(nullptr, [&] { ++calls; }, 0.5f);
    EXPECT_TRUE(handle);
    // 0.45 s is short of the delay, and the next 0.1 s takes the total to 0.55 s, past it.
    Seconds(0.45f);
    EXPECT_EQ(calls, 0);
    Seconds(0.1f);
    EXPECT_EQ(calls, 1);
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(DelayedCallHandlerTest, BadArgumentsAreRaisedToTheCaller) {
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, nullptr, 1), engine::ArgumentNullException);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(nullptr, nullptr, 1), engine::ArgumentNullException);
    // Caught by hand instead of with EXPECT_THROW, because the parameter name and the message are
    // checked too.
    try {
        DelayedCallHandler::InvokeRepeating(nullptr, [] {}, 0);
        FAIL() << "no exception";
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "repeat_rate");
        EXPECT_NE(std::string(e.what()).find("cannot be zero"), std::string::npos);
    }
}

TEST_F(DelayedCallHandlerTest, RealtimeRepeatsKeepFiringWhileTheTimeScaleIsZero) {
    Frames(1);
    engine::Time::SetTimeScale(0);
    std::vector<float> at;
    // The scaled clock is noted here to show at the end that it stood still while the calls fired.
    float scaled = engine::Time::GetTime();
    DelayedCallHandler::InvokeRepeating(nullptr, [&] { at.push_back(engine::Time::UnscaledTime()); }, 0.5f, true);
    float start = engine::Time::UnscaledTime();

    Seconds(2.1f);

    // A call may come up to two frames late, so an interval lasts at most 0.5 + 2/60 = 0.533 s.
    // Three of them end by 1.6 s, but four may take 2.13 s and miss the 2.1 s window.
    ASSERT_GE(at.size(), 3u);
    ASSERT_LE(at.size(), 4u);
    float previous = start;
    for (float t : at) {
        // The small allowance covers float rounding, since the times are differences of a growing
        // clock.
        EXPECT_GE(t - previous, 0.5f - 1e-4f);
        EXPECT_LE(t - previous, 0.5f + 2 * testing::kFrame);
        previous = t;
    }
    EXPECT_EQ(engine::Time::GetTime(), scaled);
}

TEST_F(DelayedCallHandlerTest, AThrowingRepeatingCallbackIsLoggedAndKeepsRepeating) {
    Frames(1);
    int calls = 0;
    DelayedCallHandler::InvokeRepeating(nullptr, [&] {
        ++calls;
        throw std::runtime_error("tick");
    }, 0.25f);
    Seconds(1.05f);
    // Four calls would fit into 1.05 s at best; asking for three leaves room for late frames, yet
    // still proves that a throw does not end the repeat.
    EXPECT_GE(calls, 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "CatchedException: CoroutineHandler runtime_error - tick"));
}

TEST_F(DelayedCallHandlerTest, SceneBoundCallsDieWithTheirSceneUndestroyableOnesDoNot) {
    Frames(1);
    int bound = 0, kept = 0, scaled_kept = 0;
    DelayedCallHandler::Invoke(nullptr, [&] { ++bound; }, 0.5f);
    // The last two flags choose real time and survival of scene loads. DelayedCallScaled below
    // covers survival on the scaled clock.
    DelayedCallHandler::Invoke(nullptr, [&] { ++kept; }, 0.5f, true, true);
    DelayedCallHandler::DelayedCallScaled([&] { ++scaled_kept; }, 0.5f, true);

    // Loaded before any delay has passed, so all three calls are still pending.
    engine::SceneManager::LoadScene("B");
    Seconds(1.0f);

    EXPECT_EQ(bound, 0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(scaled_kept, 1);
    // The next scene-bound call gets a runner in the new scene.
    DelayedCallHandler::Invoke(nullptr, [&] { ++bound; }, 0.5f);
    ASSERT_NE(CoroutineHandler::SceneRunner(), nullptr);
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetGameObject()->GetScene()->Name(), "B");
    Seconds(1.0f);
    EXPECT_EQ(bound, 1);
}

TEST_F(DelayedCallHandlerTest, ACallbackWhoseObjectIsGoneIsNotCalledAndTheRepeatEnds) {
    Frames(1);
    int calls = 0;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // The repeat itself is made to survive scene loads, so only the end of `owner` can stop it.
    engine::Coroutine handle =
        DelayedCallHandler::InvokeRepeating(nullptr, engine::Action<>::Bound(owner, [&] { ++calls; }), 0.25f, false, true);
    Seconds(0.3f);
    ASSERT_EQ(calls, 1);

    engine::Object::Destroy(owner);
    Seconds(1.0f);

    EXPECT_EQ(calls, 1);
    // The routine ends by itself once its callback has lost its object, without a call to Stop.
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(DelayedCallHandlerTest, StoppingAnEndedOrEmptyHandleDoesNothing) {
    Frames(1);
    int calls = 0;
    engine::Coroutine done = DelayedCallHandler::Invoke(nullptr, [&] { ++calls; }, 0.1f);
    engine::Coroutine running = DelayedCallHandler::Invoke(nullptr, [&] { ++calls; }, 1.0f);
    Seconds(0.2f);

    // Neither call may disturb `running`, which has still to fire. The total of 2 is one call from
    // each.
    CoroutineHandler::Stop(done);
    CoroutineHandler::Stop(engine::Coroutine());
    Seconds(1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(running.IsRunning());
}

}  // namespace
}  // namespace QLM
