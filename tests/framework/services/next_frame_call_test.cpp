/*
 * Checks the queue of actions that run on the next frame: their order, how failures and dead
 * owners are handled, single saves and adds from other threads. An action added during a frame's
 * drain waits for the following frame. The queue works without the service host and while the time
 * scale is zero.
 */
#include "framework/services/next_frame_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/framework_fixture.h"
#include "framework/services/main_thread_dispatcher.h"
#include "framework/services/service_container.h"

namespace QLM {
namespace {

using testing::FrameworkTest;
using Callback = NextFrameCall::Callback;

class NextFrameCallTest : public FrameworkTest {};

TEST_F(NextFrameCallTest, ActionsRunOnTheNextFrameInOrderAndTheirOwnAddsOneFrameLater) {
    std::vector<std::string> calls;
    NextFrameCall::Add([&] { calls.push_back("a"); });
    NextFrameCall::Add([&] {
        calls.push_back("b");
        // Added while the queue is being drained, so it must not run in the same pass. An action
        // that adds itself again therefore runs once a frame instead of looping forever.
        NextFrameCall::Add([&] { calls.push_back("d"); });
    });
    NextFrameCall::Add([&] { calls.push_back("c"); });
    EXPECT_TRUE(calls.empty());

    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Adding never needs the service host.
    EXPECT_EQ(ServiceContainer::Existing(), nullptr);
}

TEST_F(NextFrameCallTest, AThrowingActionIsLoggedAndTheOthersRun) {
    std::vector<std::string> calls;
    NextFrameCall::Add([&] { calls.push_back("a"); });
    NextFrameCall::Add([] { throw std::runtime_error("broken"); });
    NextFrameCall::Add([&] { calls.push_back("c"); });

    Frames(1);

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    // Asserted first because entries.back() below needs at least one entry.
    ASSERT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(log.entries.back().message, "CatchedException: NextFramecall runtime_error - broken");
}

TEST_F(NextFrameCallTest, SavePrefsFiveTimesInAFrameSavesOnce) {
    int before = engine::Prefs::SaveCount();
    for (int i = 0; i < 5; ++i) NextFrameCall::SavePrefs();
    // The callback is built anew here, so the match is made by the function it points to. This is
    // also how repeated saves can be recognised as the same call.
    EXPECT_TRUE(NextFrameCall::Contains(Callback(&engine::Prefs::Save)));

    Frames(1);
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
    Frames(1);
    // The single save is not repeated on later frames.
    EXPECT_EQ(engine::Prefs::SaveCount(), before + 1);
}

TEST_F(NextFrameCallTest, AnEmptyActionIsRefused) {
    NextFrameCall::Add(Callback());
    NextFrameCall::AddOneTimeCall(Callback());
    // One error from each of the two ways to add.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NextFrameCall Add empty Action"));
}

TEST_F(NextFrameCallTest, AnActionWhoseObjectIsGoneIsSkipped) {
    int calls = 0;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    NextFrameCall::Add(Callback::Bound(owner, [&] { ++calls; }));
    // Destroyed at once, so the owner is gone before the frame that would run the action.
    engine::Object::DestroyImmediate(owner);

    Frames(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(NextFrameCallTest, DrainsWhileTheGameIsPaused) {
    int calls = 0;
    engine::Time::SetTimeScale(0);
    NextFrameCall::Add([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(NextFrameCallTest, AddsFromOtherThreadsRunOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    const auto main_thread = std::this_thread::get_id();
    std::atomic<int> off_main{0};
    // A plain int is enough because the actions should run only on the main thread, which also
    // reads it. `off_main` is atomic because it is raised in just the case where that fails.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                // The action refers to locals of the test, which outlive it because the queue is
                // emptied before the test returns.
                MainThreadDispatcher::Enqueue([&] {
                    ++ran;
                    if (std::this_thread::get_id() != main_thread) ++off_main;
                });
                // Five times per worker, at i = 0, 50, 100, 150 and 200, so the one-time path is
                // used concurrently with the plain adds.
                if (i % 50 == 0) NextFrameCall::SavePrefs();
            }
        });
    }
    // The main thread keeps draining while the others add.
    while (ran < kThreads * kEach / 2) Frames(1);
    // The loop above stops at 500 of the 1000 actions, so workers may still be adding. All have to
    // be joined before the last frame, or actions added after its drain would be missing from the
    // count.
    for (auto& w : workers) w.join();
    Frames(1);

    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_EQ(off_main.load(), 0);
    EXPECT_EQ(ServiceContainer::Existing(), nullptr);
}

}  // namespace
}  // namespace QLM
