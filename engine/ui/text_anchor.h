#pragma once
// Where text, or a layout group's children, sit in their rectangle: rows upper, middle, lower,
// each left, centre, right. The number's column (value % 3) and row (value / 3) are used by
// alignment arithmetic, so the order matters.
#include "engine/data/enum_info.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

template <>
struct EnumInfo<TextAnchor> {
    static constexpr EnumEntry<TextAnchor> entries[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    };
};

// 0, 0.5 or 1 across (left to right) and down (upper to lower).
inline float AnchorColumnFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorRowFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
