/*
 * Splits a direction into an axis index and a reversed flag, so that one piece of layout code can
 * serve all four directions.
 */
#pragma once
// Which way a slider's or a scrollbar's value grows.
#include "engine/data/enum_info.h"

namespace engine {

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

template <>
struct EnumInfo<SlideDirection> {
    static constexpr EnumEntry<SlideDirection> entries[] = {{SlideDirection::LeftToRight, "LeftToRight"},
                                                            {SlideDirection::RightToLeft, "RightToLeft"},
                                                            {SlideDirection::BottomToTop, "BottomToTop"},
                                                            {SlideDirection::TopToBottom, "TopToBottom"}};
};

// The result indexes a Vector2: 0 is x, 1 is y.
inline int SlideAxis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
// Reversed values run against the axis: TopToBottom at 0.25 puts a slider's handle at 0.75 of the
// height.
inline bool SlideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace engine
