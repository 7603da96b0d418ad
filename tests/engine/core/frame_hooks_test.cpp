/*
 * Runs hooks installed in named frame steps and checks that the step, not the time of installing,
 * decides when a hook runs. Run() takes one phase and runs its steps in a fixed order, and
 * Listing() prints the installed steps in that same order across the phases. The first tests use a
 * FrameHooks of their own; the last one reads the engine's list through Loop.
 */
#include "engine/core/frame_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

TEST(FrameHooksTest, StepsRunInTheirListedOrderWhateverOrderTheyWereInstalledIn) {
    const std::vector<std::vector<FrameStep>> install_orders = {
        {FrameStep::AudioClock, FrameStep::Devices, FrameStep::Gestures, FrameStep::WorldPresses, FrameStep::UiEvents,
         FrameStep::Window},
        {FrameStep::Window, FrameStep::UiEvents, FrameStep::WorldPresses, FrameStep::Gestures, FrameStep::Devices,
         FrameStep::AudioClock},
        {FrameStep::WorldPresses, FrameStep::Window, FrameStep::AudioClock, FrameStep::UiEvents, FrameStep::Devices,
         FrameStep::Gestures},
    };
    for (const auto& order : install_orders) {
        SCOPED_TRACE(StepInfo(order.front()).name);
        FrameHooks hooks;
        Journal ran;
        // The lambda copies step, since the loop variable is gone by the time Run() calls it.
        for (FrameStep step : order)
            hooks.Add(step, "test", [&ran, step] { ran.push_back(StepInfo(step).name); });
        hooks.Run(FramePhase::Input);
        // Draw.Window is installed too, but it belongs to another phase, so running Input leaves
        // it out of the journal while the listing below still shows it.
        EXPECT_EQ(ran, (Journal{"Input.AudioClock", "Input.Devices", "Input.Gestures", "Input.WorldPresses",
                                "Input.UiEvents"}));
        EXPECT_EQ(hooks.Listing(),
                  "Input.AudioClock  test\nInput.Devices  test\nInput.Gestures  test\nInput.WorldPresses  test\n"
                  "Input.UiEvents  test\nDraw.Window  test\n");
    }
}

TEST(FrameHooksTest, AStepHoldsOneHookUntilItIsRemoved) {
    ScopedLogCapture log;
    FrameHooks hooks;
    Journal ran;
    int first = hooks.Add(FrameStep::Tweens, "tween", [&] { ran.push_back("tween"); });
    // Add() returns 0 when the step is already taken, and the first hook stays in place; its
    // nonzero id is what frees the step again.
    EXPECT_NE(first, 0);
    EXPECT_EQ(hooks.Add(FrameStep::Tweens, "other", [&] { ran.push_back("other"); }), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "Loop: the step Tweens.Tweens already runs 'tween'; the hook of 'other' is not installed"));
    hooks.Run(FramePhase::Tweens);
    EXPECT_EQ(ran, Journal{"tween"});

    hooks.Remove(first);
    EXPECT_NE(hooks.Add(FrameStep::Tweens, "other", [&] { ran.push_back("other"); }), 0);
    hooks.Run(FramePhase::Tweens);
    EXPECT_EQ(ran, (Journal{"tween", "other"}));
}

TEST(FrameHooksTest, AHookRemovedEarlierInThePhaseDoesNotRun) {
    FrameHooks hooks;
    Journal ran;
    int later = 0;
    int self = 0;
    self = hooks.Add(FrameStep::Sequences, "first", [&] {
        ran.push_back("first");
        // Both ids are captured by reference, because neither has its final value when this lambda
        // is made.
        hooks.Remove(later);
        hooks.Remove(self);  // its own function stays alive until it returns
        ran.push_back("first done");
    });
    later = hooks.Add(FrameStep::Skeletons, "later", [&] { ran.push_back("later"); });
    hooks.Run(FramePhase::Animation);
    hooks.Run(FramePhase::Animation);
    // The second run finds both steps empty, so the journal holds just the two entries of the
    // first run.
    EXPECT_EQ(ran, (Journal{"first", "first done"}));
    EXPECT_EQ(hooks.Listing(), "");
}

// The engine's modules (registered by the fixture), in the order a frame runs them.
using EngineHooksTest = EngineTest;

TEST_F(EngineHooksTest, TheEngineListsItsHooksInRunningOrder) {
    // A step without a hook is left out, as Draw.Window is here, so a module that gains or loses a
    // hook changes this text.
    EXPECT_EQ(Loop::HookListing(),
              "Input.AudioClock  audio\n"
              "Input.Network  platform\n"
              "Input.Devices  input\n"
              "Input.Gestures  input\n"
              "Input.WorldPresses  physics\n"
              "Input.UiEvents  ui\n"
              "Tweens.Tweens  tween\n"
              "Animation.Sequences  anim\n"
              "Animation.StateMachines  anim\n"
              "Animation.Skeletons  anim\n"
              "Animation.BoneFollowers  anim\n"
              "LateUpdate.Particles  render\n"
              "LateUpdate.UiLayout  ui\n"
              "Physics.Simulation  physics\n"
              "Draw.Visibility  render\n"
              "Draw.ImmediateGui  ui\n");
}

}  // namespace
}  // namespace engine
