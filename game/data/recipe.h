#pragma once
// What a potion takes (DataBase::Recipe): how many common ingredients, and which main ingredient
// (None when it needs none). A recipe names how many common ingredients, not which: the
// laboratory picks them. Immutable.
#include <cstdint>

#include "game/data/name.h"

namespace game {

class Recipe {
public:
    constexpr Recipe(std::int32_t random, Name main) : random_(random), main_(main) {}
    constexpr std::int32_t GetRandoms() const { return random_; }
    constexpr Name GetMain() const { return main_; }

private:
    std::int32_t random_;
    Name main_;
};

}  // namespace game
