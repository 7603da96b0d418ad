#pragma once
// A read-only view of a dictionary its owner keeps changing: nothing is copied, so the owner's
// changes show through at once. Every changing operation throws NotSupportedException.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/exception.h"

namespace game {

template <class Map>
class ReadOnlyDictionary {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    using Pair = std::pair<const Key, Value>;

    explicit ReadOnlyDictionary(std::shared_ptr<const Map> wrapped) : wrapped_(std::move(wrapped)) {
        if (!wrapped_) throw engine::ArgumentNullException("dictionary");
    }

    // Throws std::out_of_range for a missing key, as the wrapped map does.
    const Value& operator[](const Key& key) const { return wrapped_->at(key); }
    void Set(const Key&, const Value&) { Refuse(); }
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [k, v] : *wrapped_) keys.push_back(k);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& [k, v] : *wrapped_) values.push_back(v);
        return values;
    }
    bool ContainsKey(const Key& key) const { return wrapped_->find(key) != wrapped_->end(); }
    void Add(const Key&, const Value&) { Refuse(); }
    bool Remove(const Key&) { Refuse(); }
    bool TryGetValue(const Key& key, Value& value) const {
        auto it = wrapped_->find(key);
        if (it == wrapped_->end()) return false;
        value = it->second;
        return true;
    }
    int Count() const { return static_cast<int>(wrapped_->size()); }
    bool IsReadOnly() const { return true; }
    void Add(const Pair&) { Refuse(); }
    void Clear() { Refuse(); }
    bool Contains(const Pair& pair) const {
        auto it = wrapped_->find(pair.first);
        return it != wrapped_->end() && it->second == pair.second;
    }
    // Writes the entries into `array` from `index` on; throws std::out_of_range when they do not fit.
    void CopyTo(std::vector<std::pair<Key, Value>>& array, std::size_t index) const {
        if (index > array.size() || array.size() - index < wrapped_->size())
            throw std::out_of_range("CopyTo: the array is too small");
        for (const auto& entry : *wrapped_) array[index++] = entry;
    }
    bool Remove(const Pair&) { Refuse(); }

    auto begin() const { return wrapped_->begin(); }
    auto end() const { return wrapped_->end(); }

private:
    [[noreturn]] static void Refuse() { throw engine::NotSupportedException("This dictionary is read-only"); }
    std::shared_ptr<const Map> wrapped_;
};

}  // namespace game
