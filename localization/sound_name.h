#pragma once
// Clip names are lookup keys matched without regard to case (ASCII letters, like the shipped names).
#include <algorithm>
#include <string>
#include <string_view>

namespace QLM {

// The key a clip is stored under: its name in lower case.
inline std::string SoundKey(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return key;
}

inline bool SameSoundName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SoundKey(a) == SoundKey(b);
}

}  // namespace QLM
