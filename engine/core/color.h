#pragma once
// Colours: Color with float channels in [0, 1] (wider values allowed, e.g. for HDR tints),
// Color32 with byte channels, and the HTML colour string helpers.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/vector.h"

namespace engine {

struct Color;

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1] and rounded to the nearest of 256 steps.
    explicit Color32(const Color& c);

    friend constexpr bool operator==(Color32, Color32) = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Opaque black.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color White, Black, Red, Green, Blue, Yellow, Cyan, Magenta, Gray, Grey, Clear;

    // Perceived brightness.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    // Hue, saturation and value, each in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Opaque colour from hue (wrapped into [0, 1)), saturation and value; hdr = false clamps the
    // result to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Red{1, 0, 0, 1},
    Color::Green{0, 1, 0, 1}, Color::Blue{0, 0, 1, 1}, Color::Yellow{1, 0.921568632f, 0.0156862754f, 1},
    Color::Cyan{0, 1, 1, 1}, Color::Magenta{1, 0, 1, 1}, Color::Gray{0.5f, 0.5f, 0.5f, 1},
    Color::Grey{0.5f, 0.5f, 0.5f, 1}, Color::Clear{0, 0, 0, 0};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
constexpr Color& operator-=(Color& x, Color y) { return x = x - y; }
constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
constexpr Color& operator*=(Color& x, float d) { return x = x * d; }
// Approximate, as for vectors.
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }

std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);

// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha 1 when absent) and the HTML colour names
// listed in color.cpp (lower or upper case). On failure returns false and leaves color unchanged.
bool TryParseHtmlString(const std::string& text, Color& color);
// "RRGGBB" and "RRGGBBAA", upper-case hex without '#', from the colour's 8-bit form.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

}  // namespace engine
