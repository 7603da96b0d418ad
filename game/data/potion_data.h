#pragma once
// One order of the customer cycle (PotionManager::PotionData).
#include <cstdint>

#include "game/data/category_potion.h"
#include "game/data/name.h"
#include "game/data/personage.h"

namespace game {

struct PotionData {
    std::int32_t Index = 0;                    // position in the cycle, 1 to 46
    ::game::Name Name = ::game::Name::None;    // what the customer asks for and the book shows
    std::int32_t Price = 0;                    // 0 in every row; nothing reads it
    ::game::Name Potion = ::game::Name::None;  // what is brewed and handed over
    ::game::Personage Personage = ::game::Personage::ENOT;
    CategoryPotion Category = CategoryPotion::PotionsOfHealth;

    friend constexpr bool operator==(const PotionData&, const PotionData&) = default;
};

}  // namespace game
