#pragma once
// The creatures that show over the vat when an ingredient lands (the live and the older laboratory).
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class Effects : std::int32_t {
    EXPLOSION = 0,
    VORTEX = 1,
    SKELETON = 2,
    TENTACLES = 3,
    HOOF = 4,
    PAW = 5,
    FREEZING = 6,
    STARS = 7,
    KNIFES = 8,
    EYE = 9,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::Effects> {
    using E = game::Effects;
    static constexpr engine::EnumEntry<E> entries[] = {
        {E::EXPLOSION, "EXPLOSION"}, {E::VORTEX, "VORTEX"},     {E::SKELETON, "SKELETON"}, {E::TENTACLES, "TENTACLES"},
        {E::HOOF, "HOOF"},           {E::PAW, "PAW"},           {E::FREEZING, "FREEZING"}, {E::STARS, "STARS"},
        {E::KNIFES, "KNIFES"},       {E::EYE, "EYE"},
    };
};
