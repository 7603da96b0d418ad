#pragma once
// Reading optional members of the animation data documents: a missing member or one of the wrong
// kind gives the default, so hand-written data may leave out whatever keeps its default.
#include <string>

#include "engine/data/reflect.h"

namespace engine::json_read {

inline float Number(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

inline bool Flag(const Json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}

inline std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The member when it is an array; an empty array otherwise.
inline const Json& Array(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

}  // namespace engine::json_read
