#pragma once
// The hand-tutorial kit's utility library. For now its shuffle, which the shop's book shelf also
// uses.
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace game::QLM_Tutorials {

class FingerUtils {
public:
    // A shuffled copy (Fisher–Yates from the end); the input is never reordered.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& array) {
        std::vector<T> c = array;
        for (int i = static_cast<int>(c.size()); i > 0;) {
            const int j = engine::Random::Range(0, i);
            --i;
            std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
        }
        return c;
    }
};

}  // namespace game::QLM_Tutorials
