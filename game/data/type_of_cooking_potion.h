#pragma once
// What the laboratory brews next: a cauldron potion, or the tinted eye or tattoo elixir.
// Stored by member name.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class TypeOfCookingPotion : std::int32_t {
    POTION = 0,
    ACCESSORY = 1,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::TypeOfCookingPotion> {
    static constexpr engine::EnumEntry<game::TypeOfCookingPotion> entries[] = {
        {game::TypeOfCookingPotion::POTION, "POTION"},
        {game::TypeOfCookingPotion::ACCESSORY, "ACCESSORY"},
    };
};
