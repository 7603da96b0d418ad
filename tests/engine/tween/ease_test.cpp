/*
 * Samples easing functions at their start, middle and end, then checks how the extra parameters
 * bend the back and elastic shapes. The table holds a midpoint worked out by hand for each ease,
 * and one loop compares it with EvaluateEase.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsMidpoint) {
    const float s = kDefaultOvershoot;
    // The third argument of EvaluateEase is the overshoot for the back eases and the amplitude for
    // the elastic ones, which is why the In and Out elastic rows set it to 1.
    struct Case { Ease ease; float half; float overshoot = kDefaultOvershoot; };
    // An In ease and its Out ease mirror each other, so their midpoints add up to 1: 0.25 and 0.75
    // for quad, 0.234375 and 0.765625 for bounce. The InOut eases join both halves at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1.0f - std::cos(Mathf::PI / 4)},
        {Ease::OutSine, std::sin(Mathf::PI / 4)},
        {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InQuart, 0.0625f},
        {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},
        {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},
        {Ease::InExpo, 0.03125f},
        {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},
        {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f},
        // Amplitude 1, period 0.3: 2^-5 × sin(π/6) below zero and above one.
        {Ease::InElastic, -0.015625f, 1.0f},
        {Ease::OutElastic, 1.015625f, 1.0f},
        {Ease::InOutElastic, 0.5f},
        {Ease::InBack, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 1.0f - 0.125f * (s + 1) + 0.25f * s},
        {Ease::InOutBack, 0.5f},
        {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        EXPECT_NEAR(0.0f, EvaluateEase(c.ease, 0.0f, c.overshoot), 1e-6f);
        EXPECT_NEAR(c.half, EvaluateEase(c.ease, 0.5f, c.overshoot), 1e-5f);
        EXPECT_NEAR(1.0f, EvaluateEase(c.ease, 1.0f, c.overshoot), 1e-6f);
    }
}

TEST(EaseTest, OvershootAndAmplitudeShapeBackAndElastic) {
    // No overshoot turns back into a plain cubic.
    EXPECT_NEAR(0.125f, EvaluateEase(Ease::InBack, 0.5f, 0.0f), 1e-6f);
    // A larger overshoot dips further below zero.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f, 3.0f), EvaluateEase(Ease::InBack, 0.3f));
    // A larger amplitude swings further past the end, and a longer period swings slower.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, 2.0f), EvaluateEase(Ease::OutElastic, 0.1f, 1.0f));
    // Only the fourth argument, the period, differs between the two calls.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f, 1.0f));
}

}  // namespace
}  // namespace engine
