#pragma once
// A fixed table of key/value pairs kept in the order it is written. The game's lookups take the
// first match, and several items stand in more than one list, so the order is part of the data.
#include <cstddef>
#include <span>
#include <string>

#include "engine/data/enum_info.h"
#include "game/data/game_data_exception.h"

namespace game {

template <class K, class V>
struct TableEntry {
    K key;
    V value;
};

template <class K, class V, std::size_t N>
struct OrderedTable {
    TableEntry<K, V> entries[N];

    // Null when the key is not in the table.
    constexpr const V* Find(K key) const {
        for (const auto& e : entries)
            if (e.key == key) return &e.value;
        return nullptr;
    }
    constexpr bool ContainsKey(K key) const { return Find(key) != nullptr; }
    // Throws GameDataException with the dictionary's key-not-found text when the key is absent.
    const V& operator[](K key) const {
        if (const V* v = Find(key)) return *v;
        throw GameDataException("The given key '" + engine::EnumName(key) + "' was not present in the dictionary.");
    }
    static constexpr std::size_t Count() { return N; }
    constexpr const TableEntry<K, V>* begin() const { return entries; }
    constexpr const TableEntry<K, V>* end() const { return entries + N; }
};

}  // namespace game
