#pragma once
// Named values handed from one scene to the next; the table lives for the whole run and is
// dropped when its last value is removed.
#include <any>
#include <optional>
#include <string>
#include <unordered_map>

namespace QLM {

class BufferManager {
public:
    template <class T>
    static void SetVar(const std::string& key, T value) {
        if (!Buffer()) Buffer().emplace();
        (*Buffer())[key] = std::move(value);
    }
    // The stored value when there is one of type T under the key, else `defVar`.
    template <class T>
    static T GetVar(const std::string& key, T defVar) {
        if (!Buffer()) return defVar;
        auto it = Buffer()->find(key);
        if (it == Buffer()->end()) return defVar;
        const T* value = std::any_cast<T>(&it->second);
        return value ? *value : defVar;
    }
    // The default of T (None for Scenes) when nothing of type T is stored.
    template <class T>
    static T GetVar(const std::string& key) {
        return GetVar<T>(key, T{});
    }
    static void RemoveVar(const std::string& key);
    static bool HasTable() { return Buffer().has_value(); }
    // An empty table, as at the start of a run (between tests).
    static void Reset() { Buffer().emplace(); }

private:
    static std::optional<std::unordered_map<std::string, std::any>>& Buffer();
};

}  // namespace QLM
