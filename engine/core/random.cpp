/*
 * Draws pseudo-random numbers from a Mersenne Twister engine: each SystemRandom owns one, while
 * the static Random calls share a single one, so any draw shifts what later callers get.
 */
#include "engine/core/random.h"

#include <utility>

namespace engine {

int SystemRandom::Next(int max) { return Next(0, max); }

int SystemRandom::Next(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Next(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

double SystemRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void Random::InitState(int seed) {
    seed_ = seed;
    engine_.seed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(engine_);
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Both bounds included: draw on a closed grid of 2^24 steps.
    const std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    // A float holds integers up to 2^24 exactly, so no step is rounded.
    float t = static_cast<float>(d(engine_)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
