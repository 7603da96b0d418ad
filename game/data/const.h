#pragma once
// Names of the game's persisted values, the accessory attachment points on a customer's head,
// the resource paths of the item atlases and transformation pictures, and the accessory tints.
#include <cstdint>

#include "engine/core/color.h"
#include "engine/data/enum_info.h"
#include "game/data/ordered_table.h"
#include "game/data/potion_color.h"

namespace game {

struct Const {
    // Persisted values.
    static constexpr const char* DB = "main_db";
    static constexpr const char* MONEY = "money";
    static constexpr const char* TYPE_COOK_POTION = "type_cooking_potion";
    static constexpr const char* COLOR_COOK_POTION = "color_cooking_potion";
    static constexpr const char* ACCESSORY_COOK_POTION = "accessory_cooking_potion";
    static constexpr const char* NEED_BUY_INGRIDIENT = "need_buy_ingridient";
    // Kept from an earlier design; nothing reads or writes them.
    static constexpr const char* SELECT_POTION_IN_SHOP = "select_potion_in_shop";
    static constexpr const char* STATUS_COOKING_POTION = "status_cooking_potion";
    static constexpr const char* LAST_OPEN_POTION = "last_open_potion";

    // Child objects under a customer's accessory node; the transformations look them up by these
    // texts. The head node's name is kept but unused.
    static constexpr const char* HEAD = "Golova";
    static constexpr const char* BEARD = "_BEARD";
    static constexpr const char* HAIR = "_HAIR";
    static constexpr const char* MOUNTH = "_MOUNTH";
    static constexpr const char* MUSTACHE = "_MUSTACHE";
    static constexpr const char* EYES = "_EYES";
    static constexpr const char* TATTOO = "_TATTOO";

    enum class Path : std::int32_t {
        TRANSFORMATION_EARTH_RACCOON = 0,
        TRANSFORMATION_ELECTRIC_DOG = 1,
        TRANSFORMATION_ICE_GLOMPO = 2,
        TRANSFORMATION_WATER_RACCOON = 3,
        TRANSFROMATION_FIRE_FOX = 4,
        PLOMP_ELEMENTAL_THUNDER = 5,
        PLOMP_ELEMENTAL_WATER = 6,
        PLOMP_ELEMENTAL_ICE = 7,
        PLOMP_ELEMENTAL_FIRE = 8,
        PLOMP_ELEMENTAL_EARTH = 9,
        ATLAS_ALL_POTION = 10,
        ATLAS_ALL_INGRIDIENT = 11,
        ATLAS_ALL_ACCESSORY = 12,
    };

    // Only the three atlases are read (by the sprite catalogue); the transformation pictures are
    // listed for the scenes that name them.
    static constexpr OrderedTable<Path, const char*, 13> pathDictionry{{
        {Path::TRANSFORMATION_EARTH_RACCOON, "Game/Sprite/potion_elemental_earth_enot"},
        {Path::TRANSFORMATION_ELECTRIC_DOG, "Game/Sprite/potion_elemental_electric_dog"},
        {Path::TRANSFORMATION_ICE_GLOMPO, "Game/Sprite/potion_elemental_ice_glompo"},
        {Path::TRANSFORMATION_WATER_RACCOON, "Game/Sprite/potion_elemental_water_enot"},
        {Path::TRANSFROMATION_FIRE_FOX, "Game/Sprite/potion_elemental_fire_fox"},
        {Path::PLOMP_ELEMENTAL_THUNDER, "Game/Sprite/potion_plomp_father_thunder"},
        {Path::PLOMP_ELEMENTAL_WATER, "Game/Sprite/potion_plomp_father_water"},
        {Path::PLOMP_ELEMENTAL_ICE, "Game/Sprite/potion_plomp_father_ice"},
        {Path::PLOMP_ELEMENTAL_FIRE, "Game/Sprite/potion_plomp_father_fire"},
        {Path::PLOMP_ELEMENTAL_EARTH, "Game/Sprite/potion_plomp_father_earth"},
        {Path::ATLAS_ALL_POTION, "Game/SpriteLoading/all_potion(4096)"},
        {Path::ATLAS_ALL_INGRIDIENT, "Game/SpriteLoading/all_ingridient(2048)"},
        {Path::ATLAS_ALL_ACCESSORY, "Game/SpriteLoading/all_accessory"},
    }};

    static constexpr OrderedTable<PotionColor, engine::Color, 5> ColorDictionary{{
        {PotionColor::Red, engine::Color(1, 0, 0, 1)},
        {PotionColor::Blue, engine::Color(0, 0, 1, 1)},
        {PotionColor::Green, engine::Color(0, 1, 0, 1)},
        {PotionColor::Black, engine::Color(0, 0, 0, 1)},
        {PotionColor::Magenta, engine::Color(1, 0, 1, 1)},
    }};
};

}  // namespace game

template <>
struct engine::EnumInfo<game::Const::Path> {
    using P = game::Const::Path;
    static constexpr engine::EnumEntry<P> entries[] = {
        {P::TRANSFORMATION_EARTH_RACCOON, "TRANSFORMATION_EARTH_RACCOON"},
        {P::TRANSFORMATION_ELECTRIC_DOG, "TRANSFORMATION_ELECTRIC_DOG"},
        {P::TRANSFORMATION_ICE_GLOMPO, "TRANSFORMATION_ICE_GLOMPO"},
        {P::TRANSFORMATION_WATER_RACCOON, "TRANSFORMATION_WATER_RACCOON"},
        {P::TRANSFROMATION_FIRE_FOX, "TRANSFROMATION_FIRE_FOX"},
        {P::PLOMP_ELEMENTAL_THUNDER, "PLOMP_ELEMENTAL_THUNDER"},
        {P::PLOMP_ELEMENTAL_WATER, "PLOMP_ELEMENTAL_WATER"},
        {P::PLOMP_ELEMENTAL_ICE, "PLOMP_ELEMENTAL_ICE"},
        {P::PLOMP_ELEMENTAL_FIRE, "PLOMP_ELEMENTAL_FIRE"},
        {P::PLOMP_ELEMENTAL_EARTH, "PLOMP_ELEMENTAL_EARTH"},
        {P::ATLAS_ALL_POTION, "ATLAS_ALL_POTION"},
        {P::ATLAS_ALL_INGRIDIENT, "ATLAS_ALL_INGRIDIENT"},
        {P::ATLAS_ALL_ACCESSORY, "ATLAS_ALL_ACCESSORY"},
    };
};
