#pragma once
// A potion without a recipe. Callers that ask for the current order's recipe (the end-of-game
// reward, the laboratory) catch this to mean "no recipe" instead of reading a missing entry.
#include <string>

#include "engine/data/enum_info.h"
#include "game/data/game_data_exception.h"
#include "game/data/name.h"

namespace game {

class RecipeNotFoundException : public GameDataException {
public:
    explicit RecipeNotFoundException(Name potion)
        : GameDataException("No recipe for " + engine::EnumName(potion)), potion_(potion) {}
    Name Potion() const { return potion_; }

private:
    Name potion_;
};

}  // namespace game
