/*
 * Lays the weights end to end over the range 0 to 1 and maps a random value to the index whose
 * slice holds it. Weights 1 and 3 give lookups 0.25 and 1, so a value of 0.5 picks index 1.
 * Lookups can be computed once and reused for many draws.
 */
#include "framework/services/weighted_random.h"

#include "engine/core/debug.h"
#include "engine/core/random.h"

namespace QLM {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    double total = 0;
    for (float w : weights) total += w;
    // The negated test also refuses a NaN total, before it can reach the division.
    if (!(total > 0)) {
        engine::Debug::LogError("WeightedRandom: the weights total " + std::to_string(total) +
                                "; nothing can be drawn");
        return {};
    }
    std::vector<float> lookups;
    lookups.reserve(weights.size());
    double sum = 0;
    for (float w : weights) {
        sum += w;
        lookups.push_back(static_cast<float>(sum / total));
    }
    return lookups;
}

int WeightedRandom::binary_search(float needle, const std::vector<float>& lookups) {
    const int count = static_cast<int>(lookups.size());
    if (count < 2) return 0;
    int lo = 0, hi = count - 1, probe = 0;
    while (lo < hi) {
        probe = (lo + hi) / 2;
        const float entry = lookups[static_cast<size_t>(probe)];
        if (entry < needle)
            lo = probe + 1;
        else if (entry > needle)
            hi = probe - 1;
        else
            return probe;
    }
    // Past the last entry (a needle of 1 over sums that round below 1) is the last index.
    if (lo == hi) return lookups[static_cast<size_t>(lo)] >= needle || lo == count - 1 ? lo : lo + 1;
    // The range closed to the left of the probe: its entry exceeds the needle and the earlier ones
    // fall short.
    return probe;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    if (lookups.empty()) return -1;
    return binary_search(engine::Random::Value(), lookups);
}

}  // namespace QLM
