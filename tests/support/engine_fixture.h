#pragma once
// The base of every fixture: a fresh engine for each test, a capture of everything logged, and
// the one way to run the frame loop, Frames(n) and Seconds(t).
//
// Set-up and tear-down both reset the engine's state, so a test sees the same world whether it
// runs alone or after hundreds of others in one process; the engine's modules are registered and
// the global generator is seeded with 1. Tear-down destroys every object while every module is
// still intact: a fixture above this one calls this tear-down first and resets its own module
// after it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/engine_reset.h"
#include "engine/engine_types.h"

namespace testsupport {

// One frame of the tests' loop: sixty a second, as the headless game runs.
inline constexpr float kFrame = 1.0f / 60;

}  // namespace testsupport

namespace engine {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = testsupport::kFrame;

    void SetUp() override {
        ResetEngineState();
        PrepareResources();
        RegisterEngineTypes();
        Random::InitState(1);
    }
    void TearDown() override { ResetEngineState(); }

    // Where a test redirects resources (Resources::Redirect): after the engine's reset, which drops
    // redirections, and before any fixture above reads one (the settings are read once).
    virtual void PrepareResources() {}

    // `n` frames of the loop, each `frame` seconds long (a test that needs sums of exact steps
    // gives its own length).
    static void Frames(int n, float frame = kFrame) {
        for (int i = 0; i < n; ++i) Loop::Step(frame);
    }
    // The whole frames nearest to `t` seconds.
    static int FramesIn(float t) { return static_cast<int>(std::lround(t / kFrame)); }
    static void Seconds(float t) { Frames(FramesIn(t)); }

    // Older names of Frames(n) and Seconds(t), kept so tests written against them still build;
    // new tests call Frames and Seconds.
    static void Step(int frames = 1) { Frames(frames); }
    static void StepSeconds(float seconds) { Seconds(seconds); }

    ScopedLogCapture logs;
};

}  // namespace engine
