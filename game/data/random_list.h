#pragma once
// The shuffle bag most random choices of the game go through: every element is handed out once per
// pass in random order, the bag refills and reshuffles when empty, and a draw equal to the element
// handed out just before takes its neighbour in the bag instead. A repeat still happens when that
// neighbour is equal too, or when only one element is left. Draws use the engine's global
// generator, so a seeded run repeats.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/random.h"

namespace game {

template <class T>
class RandomList {
public:
    // Shares the caller's list: elements the caller adds later come in from the next pass, and
    // RemoveFromAll and Remove change the caller's list.
    explicit RandomList(std::shared_ptr<std::vector<T>> elements)
        : elemAll_(elements ? std::move(elements) : std::make_shared<std::vector<T>>()) {}
    // Keeps its own copy.
    explicit RandomList(std::vector<T> elements) : elemAll_(std::make_shared<std::vector<T>>(std::move(elements))) {}
    RandomList(std::initializer_list<T> elements) : RandomList(std::vector<T>(elements)) {}

    // The next element; the default value of T (and no change) when the bag is empty.
    T Get() {
        if (elemLeft_.empty()) {
            elemLeft_ = *elemAll_;
            Shuffle(elemLeft_);
            if (elemLeft_.empty()) return T{};
        }
        int index = engine::Random::Range(0, CountLeft());
        if (elemLeft_[index] == lastRandomGot_) index = (index + 1) % CountLeft();
        lastRandomGot_ = elemLeft_[index];
        elemLeft_.erase(elemLeft_.begin() + index);
        return lastRandomGot_;
    }

    // Into the bag and into the current pass.
    void Add(const T& element) {
        elemAll_->push_back(element);
        elemLeft_.push_back(element);
    }
    // From the full list only: an equal element still left in this pass is handed out.
    bool RemoveFromAll(const T& element) { return EraseFirst(*elemAll_, element); }
    bool RemoveLeft(const T& element) { return EraseFirst(elemLeft_, element); }
    // From the pass and the full list; the result is that of the full list.
    bool Remove(const T& element) {
        RemoveLeft(element);
        return RemoveFromAll(element);
    }

    int Count() const { return static_cast<int>(elemAll_->size()); }
    int CountLeft() const { return static_cast<int>(elemLeft_.size()); }

private:
    static bool EraseFirst(std::vector<T>& list, const T& element) {
        auto it = std::find(list.begin(), list.end(), element);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    // A uniformly random order, in place: elements are taken out of a copy at random positions.
    static void Shuffle(std::vector<T>& list) {
        std::vector<T> source = std::move(list);
        list.clear();
        while (!source.empty()) {
            int index = engine::Random::Range(0, static_cast<int>(source.size()));
            list.push_back(std::move(source[index]));
            source.erase(source.begin() + index);
        }
    }

    std::shared_ptr<std::vector<T>> elemAll_;
    std::vector<T> elemLeft_;
    T lastRandomGot_{};
};

}  // namespace game
