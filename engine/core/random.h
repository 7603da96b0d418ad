#pragma once
// The global generator and short-lived seeded generators. Integer ranges exclude the upper bound,
// float ranges include both bounds.
#include <cstdint>
#include <random>

namespace engine {

class SystemRandom {
public:
    explicit SystemRandom(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}
    // [0, max)
    int Next(int max);
    // [min, max)
    int Next(int min, int max);
    // [0, 1)
    double NextDouble();

private:
    std::mt19937 engine_;
};

class Random {
public:
    static void InitState(int seed);
    // [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // [min, max], either order.
    static float Range(float min, float max);
    // [0, 1]
    static float Value();
    static int Seed() { return seed_; }
    // The generator itself, for standard algorithms (shuffles).
    static std::mt19937& Engine() { return engine_; }

private:
    static inline int seed_ = 0;
    static inline std::mt19937 engine_{0u};
};

}  // namespace engine
