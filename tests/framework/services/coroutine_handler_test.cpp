/*
 * Checks how long routines live when started persistently or bound to the scene, and how a wait
 * with a callback repeats. CountFrames serves as the probe: its counter stands still as soon as
 * its routine has ended.
 */
#include "framework/services/coroutine_handler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_manager.h"
#include "framework/framework_fixture.h"
#include "framework/services/service_container.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

class CoroutineHandlerTest : public FrameworkTest {};

// Runs up to its first wait when started, so the counter is 1 before any frame has passed. It
// keeps a reference, so the counter must outlive every frame in which the routine runs.
engine::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_await engine::NextFrame();
    }
}

TEST_F(CoroutineHandlerTest, PersistentRoutinesSurviveSceneLoadsSceneRoutinesEndWithTheirScene) {
    int persistent = 0, on_scene = 0;
    CoroutineHandler::Start(CountFrames(persistent), false);
    CoroutineHandler::StartOnScene(CountFrames(on_scene));
    ASSERT_NE(CoroutineHandler::SceneRunner(), nullptr);
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetGameObject()->Name(), "CoroutineOnScene");
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetGameObject()->GetScene()->Name(), "A");
    Frames(3);

    engine::SceneManager::LoadScene("B");
    // Both counters are read after the load, so only the three frames that follow are compared.
    int scene_frames = on_scene;
    int persistent_frames = persistent;
    Frames(3);

    EXPECT_EQ(on_scene, scene_frames);
    EXPECT_EQ(persistent, persistent_frames + 3);
    EXPECT_EQ(CoroutineHandler::SceneRunner(), nullptr);
}

TEST_F(CoroutineHandlerTest, StopAllOnSceneLeavesPersistentRoutines) {
    int persistent = 0, on_scene = 0;
    CoroutineHandler::Start(CountFrames(persistent), false);
    CoroutineHandler::StartOnScene(CountFrames(on_scene));
    CoroutineHandler::StopAllOnScene();
    Frames(2);
    EXPECT_EQ(on_scene, 1);
    // One count from the start and one for each of the two frames; the scene routine kept only its
    // first.
    EXPECT_EQ(persistent, 3);
}

TEST_F(CoroutineHandlerTest, ARepeatingWaitResetsItsNestedInstruction) {
    Frames(1);
    int calls = 0;
    auto wait = CoroutineHandler::InstructionCallback(
        engine::Nested(std::make_shared<CoroutineHandler::WaitRealtime>(0.2f)), [&] { ++calls; }, true);
    CoroutineHandler::Start(wait, false);
    Seconds(0.25f);
    EXPECT_EQ(calls, 1);
    Seconds(0.2f);
    // The second call comes after another 0.2 s, at about 0.4 s in total, so the nested wait has
    // started over.
    EXPECT_EQ(calls, 2);

    // Stopped through the instruction itself instead of a coroutine handle.
    CoroutineHandler::Stop(wait.get());
    Seconds(1.0f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace QLM
