#pragma once
// Tint of the eye and tattoo elixirs (Const::ColorDictionary turns it into a colour).
// Stored by member name.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class PotionColor : std::int32_t {
    Red = 0,
    Blue = 1,
    Green = 2,
    Black = 3,
    Magenta = 4,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::PotionColor> {
    static constexpr engine::EnumEntry<game::PotionColor> entries[] = {
        {game::PotionColor::Red, "Red"},         {game::PotionColor::Blue, "Blue"},
        {game::PotionColor::Green, "Green"},     {game::PotionColor::Black, "Black"},
        {game::PotionColor::Magenta, "Magenta"},
    };
};
