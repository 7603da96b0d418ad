#pragma once
// Kind of an ingredient: RANDOM is counted in bulk by recipes, MAIN is the one named
// ingredient of a recipe. No ingredient has PAID.
#include <cstdint>

#include "engine/data/enum_info.h"

namespace game {

enum class TypeOfIngridient : std::int32_t {
    RANDOM = 0,
    MAIN = 1,
    PAID = 2,
};

}  // namespace game

template <>
struct engine::EnumInfo<game::TypeOfIngridient> {
    static constexpr engine::EnumEntry<game::TypeOfIngridient> entries[] = {
        {game::TypeOfIngridient::RANDOM, "RANDOM"},
        {game::TypeOfIngridient::MAIN, "MAIN"},
        {game::TypeOfIngridient::PAID, "PAID"},
    };
};
