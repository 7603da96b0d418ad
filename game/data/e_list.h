#pragma once
// List helpers of the scenes: copies, index lists, random takes and cyclic indexes.
#include <span>
#include <utility>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/random.h"

namespace game::Extensions {

class EList {
public:
    template <class T>
    static std::vector<T> ToList(std::span<const T> array) {
        return std::vector<T>(array.begin(), array.end());
    }

    // count − 1 down to 0; empty for a count of 0 or less.
    static std::vector<int> ToListOfIndexes(int count) {
        std::vector<int> indexes;
        for (int i = count - 1; i >= 0; --i) indexes.push_back(i);
        return indexes;
    }

    // Removes and returns an element drawn with the engine's generator; throws for an empty list.
    template <class T>
    static T EraseRandomGot(std::vector<T>& list) {
        if (list.empty()) throw engine::ArgumentException("List is empty.");
        auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T element = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }

    // The last element, removed; the default value for an empty list.
    template <class T>
    static T GetLastAndRemove(std::vector<T>& list) {
        if (list.empty()) return T{};
        T element = std::move(list.back());
        list.pop_back();
        return element;
    }

    // A uniformly random order, in place.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::vector<T> copy = std::move(list);
        list.clear();
        while (!copy.empty()) list.push_back(EraseRandomGot(copy));
    }

    // The index `deltaIndexes` steps from `indexOrigin`, wrapping both ways; an empty list has no
    // index and throws.
    template <class T>
    static int GetCyclicIndexByDelta(const std::vector<T>& list, int indexOrigin, int deltaIndexes) {
        const int n = static_cast<int>(list.size());
        if (n == 0) throw engine::ArgumentException("GetCyclicIndexByDelta: the list is empty.");
        int index = indexOrigin + deltaIndexes % n;
        if (index < 0) index += n;
        return index % n;
    }
};

}  // namespace game::Extensions
