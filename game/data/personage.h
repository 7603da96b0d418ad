#pragma once
// Customer species of an order: raccoon, cat, dog, pig, fox and the heroine's own kind.
// Stored by member name with the running order's customer.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class Personage : std::int32_t {
    ENOT = 0,
    CAT = 1,
    DOG = 2,
    PIG = 3,
    FOX = 4,
    GLOMPO = 5,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::Personage> {
    static constexpr engine::EnumEntry<game::Personage> entries[] = {
        {game::Personage::ENOT, "ENOT"}, {game::Personage::CAT, "CAT"}, {game::Personage::DOG, "DOG"},
        {game::Personage::PIG, "PIG"},   {game::Personage::FOX, "FOX"}, {game::Personage::GLOMPO, "GLOMPO"},
    };
};
