/*
 * Translates between key names and key codes in both directions. Letters, digits and function keys
 * are calculated from runs of consecutive enum values, and the remaining keys come from one table
 * that both directions search from the top.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
struct Named {
    const char* name;
    KeyCode key;
};
// Where two names share a code, the upper row is the one KeyCodeName returns: Escape gives
// "escape" and Return gives "return", while "back" and "enter" are only understood as input. Keep
// the preferred name first.
constexpr Named kNamed[] = {
    {"escape", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"tab", KeyCode::Tab},
    {"backspace", KeyCode::Backspace},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},
};
}  // namespace

KeyCode KeyCodeFromName(const std::string& name) {
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(n[0]);
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    // A lone "f" was already taken as the letter above. "f5" gives 282 + 5 - 1 = 286, which is F5;
    // "f13" is out of range, matches nothing in the table and ends as None.
    if (n.size() >= 2 && n[0] == 'f' && std::all_of(n.begin() + 1, n.end(), ::isdigit)) {
        int f = std::stoi(n.substr(1));
        if (f >= 1 && f <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + f - 1);
    }
    for (const auto& e : kNamed)
        if (n == e.name) return e.key;
    return KeyCode::None;
}

std::string KeyCodeName(KeyCode key) {
    int k = static_cast<int>(key);
    if (k >= 'a' && k <= 'z') return std::string(1, static_cast<char>(k));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(KeyCode::Alpha0)));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return "f" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
    for (const auto& e : kNamed)
        if (e.key == key) return e.name;
    return {};
}

}  // namespace engine
