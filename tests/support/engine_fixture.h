#pragma once
// Base fixture of engine tests: a fresh clock, the global generator seeded with 1, a capture of
// everything logged, and whole frames of the headless step. Tear-down destroys every scene, so
// the objects of one test never reach the next.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Time::Reset();
        Random::InitState(1);
    }
    void TearDown() override { SceneManager::Shutdown(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Loop::Step(kFrame);
    }
    // The whole frames nearest to `t` seconds.
    static void Seconds(float t) { Frames(static_cast<int>(std::lround(t / kFrame))); }

    ScopedLogCapture logs;
};

}  // namespace engine
