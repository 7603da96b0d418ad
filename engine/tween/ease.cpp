/*
 * Computes easing curves from closed formulas and keeps no state between calls. EvaluateEase picks
 * the formula; the elastic and bounce curves share helpers, reached by mirroring time or squeezing
 * it into half the range. The input is not clamped on entry, so outside 0 to 1 a curve simply
 * continues its formula unless its own case guards the ends.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of equal steepness that meet at height 1. Since k is d squared, the first reaches
// 1 at t = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        // Centres time on the dip: the range's edges lie 0.5 / d away, where k * t * t is 0.25 and
        // the sum is 1 again.
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The elastic wave at time u after its peak: amplitude a, period p (both as fractions).
float ElasticWave(float u, float a, float p) {
    // The shift makes the wave equal -1 at u = 0, so OutElastic starts at 0. An amplitude up to 1
    // uses a quarter period, which also keeps asin's argument within range.
    float s = a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a);
    return Mathf::Max(a, 1.0f) * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * kTwoPi / p);
}

float InElastic(float t, float a, float p) {
    // At the far end the wave has only decayed to a scale of 2^-10, not to zero, so both ends are
    // returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return -ElasticWave(1.0f - t, a, p);
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return ElasticWave(t, a, p) + 1.0f;
}

}  // namespace

// The overshoot argument doubles as the elastic amplitude. There is no default case: a value
// outside the enumeration falls through to the final return and acts as Linear.
float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // Maps the second half to -1..0, so both halves meet at 0.5. For t = 0.75, u is -0.5
            // and the result is 0.9375.
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            // An even power loses the sign of u, so it is subtracted from 1, where the odd powers
            // are added.
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // The formula gives 2^-10 rather than 0 at t = 0, hence the guard; at t = 1 it is exactly
        // 1.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        }
        // Max keeps the root's argument from going negative, and the result from becoming NaN, if
        // t strays past 1.
        case Ease::InCirc: return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(Mathf::Max(0.0f, 1.0f - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - 4.0f * t * t)));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(Mathf::Max(0.0f, 1.0f - u * u)) + 1.0f);
        }
        case Ease::InElastic: return InElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::OutElastic: return OutElastic(t, s, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, s, p);
            return 0.5f * OutElastic(2.0f * t - 1.0f, s, p) + 0.5f;
        }
        // Stays below 0 until t = s / (s + 1), about 0.63 with the default overshoot, and dips to
        // about -0.1.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would shrink the dip; the larger factor keeps it
            // near -0.1 for the default overshoot.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return 0.5f * u * u * ((k + 1.0f) * u - k);
            }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    return t;
}

const char* EaseName(Ease ease) {
    // The enum value is the index, so the names must keep the enum's order.
    static constexpr const char* kNames[] = {
        "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
        "InCubic",    "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
        "OutQuint",   "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
        "InOutCirc",  "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",     "InOutBack",
        "InBounce",   "OutBounce",  "InOutBounce",
    };
    // As unsigned, a negative value becomes a large one, so the single upper bound check catches
    // both ends.
    auto i = static_cast<unsigned>(ease);
    return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}

}  // namespace engine
