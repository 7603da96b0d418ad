#pragma once
// Float helpers with the semantics the game's code relies on: Lerp clamps its t,
// Sign(0) is 1, RoundToInt rounds halves to even, angles are in degrees.
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Round(float f) { return RoundHalfEven(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), unlike std::round.
    static int RoundToInt(float f) { return static_cast<int>(RoundHalfEven(f)); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Equal within a relative tolerance of 1e-6, with a tiny absolute floor for values near zero.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    // The shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The nearest power of two; a tie goes to the larger one, and values below 1 give 1.
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 1) return 1;
        int lower = 1;
        while (lower <= value / 2) lower *= 2;
        if (lower == value || lower > std::numeric_limits<int>::max() / 2) return lower;
        int upper = lower * 2;
        return (value - lower) < (upper - value) ? lower : upper;
    }
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 1) return 1;
        int p = 1;
        while (p < value && p <= std::numeric_limits<int>::max() / 2) p *= 2;
        return p;
    }

private:
    static float RoundHalfEven(float f) {
        float r = std::round(f);  // halves away from zero
        if (Abs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
        return r;
    }
};

}  // namespace engine
