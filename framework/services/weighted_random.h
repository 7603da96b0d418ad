#pragma once
// Draws an index by weights: the running sums of the weights over their total are searched for a
// uniform value of the engine's generator.
#include <vector>

namespace QLM {

class WeightedRandom {
public:
    // The running sums divided by the total (the last is 1, up to rounding); empty, with an
    // error, when the total is 0 or less.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    // The first index whose running sum reaches the needle (lookups ascending); 0 for fewer than 2.
    static int binary_search(float needle, const std::vector<float>& lookups);
    // -1 for no lookups.
    static int PrecalculatedRandomW(const std::vector<float>& lookups);
    // -1 when the weights total 0 or less.
    static int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }
};

}  // namespace QLM
