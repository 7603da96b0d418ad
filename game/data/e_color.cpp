/*
 * Converts colours to six hexadecimal digits and back, stripping prefixes and checking the digits
 * before any byte is parsed.
 */
#include "game/data/e_color.h"

#include <cctype>
#include <cstdio>

#include "engine/core/exception.h"

namespace game::Extensions {

namespace {

void EraseAll(std::string& text, const std::string& part) {
    // The search restarts from the beginning after each erase, so a match formed by the joined
    // ends goes too: "00xx" becomes "0x", then empty.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

std::uint8_t ByteAt(const std::string& hex, size_t at) { return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); }

}  // namespace

std::string EColor::ColorToHex(engine::Color32 color) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

engine::Color EColor::HexToColor(const std::string& hex) {
    std::string digits = hex;
    EraseAll(digits, "0x");
    EraseAll(digits, "#");
    const bool with_alpha = digits.size() == 8;
    // Any length but 8 is read as six digits, and what follows them is ignored unchecked.
    // "#FF800040" gives 255, 128, 0 and alpha 64.
    const size_t used = with_alpha ? 8 : 6;
    bool readable = digits.size() >= 6;
    for (size_t i = 0; readable && i < used; ++i) readable = std::isxdigit(static_cast<unsigned char>(digits[i])) != 0;
    if (!readable) throw engine::ArgumentException("Could not find any recognizable digits in \"" + hex + "\".");
    engine::Color32 c(ByteAt(digits, 0), ByteAt(digits, 2), ByteAt(digits, 4), with_alpha ? ByteAt(digits, 6) : 255);
    return engine::Color(c);
}

}  // namespace game::Extensions
