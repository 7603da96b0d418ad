#pragma once
// Enumerations kept in the preference store by member name, as single values.
#include <optional>
#include <string>

#include "engine/core/exception.h"
#include "engine/data/enum_info.h"
#include "engine/data/prefs.h"

namespace game {

template <class E>
void WriteStoredEnum(const std::string& key, E value) {
    engine::Prefs::SetString(key, engine::EnumName(value));
}

// The member named by the stored text, or by `default_text` when the key is absent. Text that
// names no member fails like the enumeration parser: the stored format is exact.
template <class E>
E ReadStoredEnum(const std::string& key, const std::string& default_text = "") {
    std::string text = engine::Prefs::GetString(key, default_text);
    if (text.empty())
        throw engine::ArgumentException("Must specify valid information for parsing in the string.", "value");
    if (std::optional<E> value = engine::EnumParse<E>(text)) return *value;
    throw engine::ArgumentException("Requested value '" + text + "' was not found.");
}

}  // namespace game
