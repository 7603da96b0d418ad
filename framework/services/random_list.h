#pragma once
// Utility.RandomList: a list that hands out its elements in a shuffled cyclic order. The list is
// shuffled in place on the first draw and again whenever its count moved by more than one since
// the last shuffle; in between the order repeats. Apart from the game's own RandomList.
#include <vector>

#include "framework/services/utils.h"

namespace QLM::Utility {

template <class T>
class RandomList : public std::vector<T> {
public:
    RandomList() = default;
    explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    // T's default for an empty list. Right after a shuffle the element at position 1 comes first
    // and the one at position 0 last.
    T Get() {
        if (this->empty()) return T{};
        const int count = static_cast<int>(this->size());
        if (count - last_shuffled > 1 || last_shuffled - count > 1) {
            Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
            last_shuffled = count;
            index = 0;
        }
        index = (index + 1) % count;
        return (*this)[static_cast<std::size_t>(index)];
    }
    // The next draw shuffles.
    void ForceShuffle() { last_shuffled = kNeverShuffled; }

    static constexpr int kNeverShuffled = -3;
    int last_shuffled = kNeverShuffled;  // the count at the last shuffle
    int index = 0;                       // the position handed out last
};

}  // namespace QLM::Utility
