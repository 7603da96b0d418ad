#pragma once
// Hands out its elements in a fixed cycle, from the last element to the first in each pass.
// A cycle keeps at least two elements.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/exception.h"

namespace game {

template <class T>
class CyclicList {
public:
    explicit CyclicList(std::vector<T> elements) : elemAll_(std::move(elements)) {
        if (elemAll_.size() < 2) throw engine::ArgumentException("Received list contains one or none elements.");
    }
    CyclicList(std::initializer_list<T> elements) : CyclicList(std::vector<T>(elements)) {}

    T Get() {
        if (elemLeft_.empty()) elemLeft_ = elemAll_;
        T element = elemLeft_.back();
        elemLeft_.pop_back();
        return element;
    }
    void Add(const T& element) {
        elemAll_.push_back(element);
        elemLeft_.push_back(element);
    }
    // Refuses (false) when the cycle would keep fewer than two elements. The refusal goes to the
    // game's silent log, so nothing is written.
    bool RemoveFromAll(const T& element) {
        auto it = std::find(elemAll_.begin(), elemAll_.end(), element);
        if (it == elemAll_.end() || elemAll_.size() <= 2) return false;
        elemAll_.erase(it);
        return true;
    }
    bool RemoveLeft(const T& element) {
        auto it = std::find(elemLeft_.begin(), elemLeft_.end(), element);
        if (it == elemLeft_.end()) return false;
        elemLeft_.erase(it);
        return true;
    }
    bool Remove(const T& element) {
        RemoveLeft(element);
        return RemoveFromAll(element);
    }
    int Count() const { return static_cast<int>(elemAll_.size()); }
    int CountLeft() const { return static_cast<int>(elemLeft_.size()); }

private:
    std::vector<T> elemAll_;
    std::vector<T> elemLeft_;
};

}  // namespace game
