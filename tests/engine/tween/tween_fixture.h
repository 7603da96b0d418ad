#pragma once
// Shared set-up of the tween tests: the engine fixture, and steps of time that add up exactly
// (quarters of a second).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace engine {

inline void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << "expected " << expected << ", got " << actual;
}

class TweenTest : public EngineTest {
protected:
    static constexpr float kStep = 0.25f;

    // Tween updates only, `frames` times.
    static void Tick(int frames = 1, float dt = kStep) {
        for (int i = 0; i < frames; ++i) Tweens::Update(dt, dt);
    }
    // Whole frames of the loop (time scale, lifecycle, deferred destroys), a quarter second each.
    static void Frames(int frames = 1, float dt = kStep) { EngineTest::Frames(frames, dt); }
    static Transform* NewTransform(const std::string& name = "Target") {
        return GameObject::Create(name)->GetTransform();
    }
    // A virtual value 0 → 1 over `duration`, linear, written to `out`.
    static Tween Value(float& out, float duration = 1.0f) {
        return Tweens::Virtual(0.0f, 1.0f, duration, [&out](float v) { out = v; }).SetEase(Ease::Linear);
    }

    ScopedLogCapture& log_ = logs;
    std::vector<std::string> events_;
    // A callback that records `name` in events_.
    TweenCallback Record(const std::string& name) {
        return [this, name] { events_.push_back(name); };
    }
};

}  // namespace engine
