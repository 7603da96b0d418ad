/*
 * Defines a four-value enum and the table that gives the engine a text name for each value.
 */
#pragma once
// The four potion books; the category of an order.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

// The numbers are written out, so reordering the lines does not change them.
enum class CategoryPotion : std::int32_t {
    PotionsOfHealth = 0,
    PotionsOfBeauty = 1,
    PotionsOfMagicalEffects = 2,
    PotionsOfTransformation = 3,
};

}  // namespace game

// A value added to the enum needs its own entry here.
template <>
struct engine::EnumInfo<game::CategoryPotion> {
    static constexpr engine::EnumEntry<game::CategoryPotion> entries[] = {
        {game::CategoryPotion::PotionsOfHealth, "PotionsOfHealth"},
        {game::CategoryPotion::PotionsOfBeauty, "PotionsOfBeauty"},
        {game::CategoryPotion::PotionsOfMagicalEffects, "PotionsOfMagicalEffects"},
        {game::CategoryPotion::PotionsOfTransformation, "PotionsOfTransformation"},
    };
};
