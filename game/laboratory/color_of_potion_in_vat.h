#pragma once
// The colours of the vat's liquid; each spell-book symbol gives the vat one.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class ColorOfPotionInVat : std::int32_t {
    Green = 0,
    Orange = 1,
    Pink = 2,
    Electric = 3,
    Nature = 4,
    Ice = 5,
    Fire = 6,
    Yellow = 7,
    Black = 8,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::ColorOfPotionInVat> {
    using C = game::ColorOfPotionInVat;
    static constexpr engine::EnumEntry<C> entries[] = {
        {C::Green, "Green"}, {C::Orange, "Orange"}, {C::Pink, "Pink"},     {C::Electric, "Electric"},
        {C::Nature, "Nature"}, {C::Ice, "Ice"},     {C::Fire, "Fire"},     {C::Yellow, "Yellow"},
        {C::Black, "Black"},
    };
};
