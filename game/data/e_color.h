#pragma once
// Colours to and from hexadecimal text.
#include <string>

#include "engine/core/color.h"

namespace game::Extensions {

class EColor {
public:
    // Six upper-case digits, red, green and blue; alpha is dropped.
    static std::string ColorToHex(engine::Color32 color);
    static std::string ToHex(engine::Color32 color) { return ColorToHex(color); }
    // Every "0x" and "#" removed; red, green and blue from the first six digits, alpha from the
    // next two when exactly eight remain, else opaque. Throws ArgumentException for text that is
    // not hexadecimal or has fewer than six digits.
    static engine::Color HexToColor(const std::string& hex);
    static engine::Color ToColor(const std::string& hex) { return HexToColor(hex); }
};

// Seconds to cover the distance from `start` to `end` at `speed`.
class EMath {
public:
    static float GetTimeBySpeed(const engine::Vector3& start, const engine::Vector3& end, float speed) {
        return (end - start).Magnitude() / speed;
    }
};

}  // namespace game::Extensions
