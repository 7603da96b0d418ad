/*
 * Converts colours between float channels, bytes, hue/saturation/value and HTML text. Text and
 * bytes meet in Color32: parsing fills one and widens it to Color at the end, while formatting
 * first narrows the Color to bytes, so channels outside 0 to 1 are clamped before they become
 * digits. The HSV pair works on floats directly and can carry values above 1.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace engine {

namespace {
// Clamping before the cast keeps the result within a byte: 1.5 gives 255 instead of wrapping, and
// 0.2 gives 51.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// The names the HTML colour parser knows.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},   {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},   {"olive", 0x808000},  {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},    {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Channels from "RGB[A]" (each digit doubled) or "RRGGBB[AA]"; false on a bad digit or length.
bool ParseHex(std::string_view hex, Color32& out) {
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Digits per channel; 0 marks a length that is refused, such as 5 or an empty string.
    std::size_t width = (hex.size() == 3 || hex.size() == 4) ? 1 : (hex.size() == 6 || hex.size() == 8) ? 2 : 0;
    if (width == 0) return false;
    for (std::size_t i = 0; i < hex.size() / width; ++i) {
        int hi = HexDigit(hex[i * width]);
        // A single digit serves as both halves: "F80" gives 255, 136 and 0, since 8 * 16 + 8 =
        // 136.
        int lo = width == 2 ? HexDigit(hex[i * width + 1]) : hi;
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Reached only when each digit was valid, so a failed parse leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string HexBytes(std::initializer_list<std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 0xF];
    }
    return s;
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = rgb.MaxColorComponent();
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning 0 here also avoids dividing by a zero delta below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue in sixths of the wheel, offset by the largest channel: 0 for red, 2 for green, 4 for
    // blue. For (1, 0, 0.5) it is -0.5, so h becomes about -0.083 and the final wrap makes it
    // 0.917.
    float sector;
    if (max == rgb.r) sector = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g) sector = 2.0f + (rgb.b - rgb.r) / delta;
    else sector = 4.0f + (rgb.r - rgb.g) / delta;
    h = sector / 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c(v, v, v, 1.0f);
    if (s > 0.0f) {
        // Only the fractional part of the hue counts: 1.25 and -0.75 both act as 0.25, which is
        // 1.5 sixths, so sector 1 with f = 0.5.
        float h6 = (h - std::floor(h)) * 6.0f;
        // A tiny negative hue can round up to exactly 1 in the subtraction above, giving 6 here;
        // the remainder brings it back to sector 0.
        int sector = static_cast<int>(h6) % 6;
        float f = h6 - std::floor(h6);
        // p is the lowest channel, q falls and t rises across a sector. With s and v at 1 and f at
        // 0.5 they are 0, 0.5 and 0.5.
        float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: c = {v, t, p}; break;
            case 1: c = {q, v, p}; break;
            case 2: c = {p, v, t}; break;
            case 3: c = {p, q, v}; break;
            case 4: c = {t, p, v}; break;
            default: c = {v, p, q}; break;
        }
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.0f};
    return c;
}

bool TryParseHtmlString(const std::string& text, Color& color) {
    if (text.empty()) return false;
    Color32 parsed;
    if (text[0] == '#') {
        if (!ParseHex(std::string_view(text).substr(1), parsed)) return false;
    } else {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto it = std::find_if(kNamedColors.begin(), kNamedColors.end(),
                               [&](const NamedColor& n) { return n.name == lower; });
        if (it == kNamedColors.end()) return false;
        // Each cast keeps only the low byte of the shifted value: orange, 0xFFA500, gives 255, 165
        // and 0.
        parsed = {static_cast<std::uint8_t>(it->rgb >> 16), static_cast<std::uint8_t>(it->rgb >> 8),
                  static_cast<std::uint8_t>(it->rgb), 255};
    }
    color = Color(parsed);
    return true;
}

std::string ToHtmlStringRGB(Color color) {
    Color32 c(color);
    return HexBytes({c.r, c.g, c.b});
}

std::string ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    return HexBytes({c.r, c.g, c.b, c.a});
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // Without the int conversions the stream would print the bytes as characters.
    return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
