#pragma once
// The game status that steers the scenes (DataBase::StatusGame), stored by member name.
// Map is never assigned by any operation.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class StatusGame : std::int32_t {
    Shop = 0,
    NeedIngridient = 1,
    Cooking = 2,
    ReturnPotion = 3,
    Map = 4,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::StatusGame> {
    static constexpr engine::EnumEntry<game::StatusGame> entries[] = {
        {game::StatusGame::Shop, "Shop"},       {game::StatusGame::NeedIngridient, "NeedIngridient"},
        {game::StatusGame::Cooking, "Cooking"}, {game::StatusGame::ReturnPotion, "ReturnPotion"},
        {game::StatusGame::Map, "Map"},
    };
};
