#pragma once
// A component of an earlier data design that scenes may still carry. Its seed lists are read by
// nothing; the store's own tables replaced them.
#include <span>

#include "engine/core/behaviour.h"
#include "game/data/ingridient.h"
#include "game/data/potion.h"

namespace game {

class InitDB : public engine::Behaviour {
public:
    static std::span<const Potion> listPostions();
    // Equal to the store's ingredient list.
    static std::span<const Ingridient> ingredientsList();
};

}  // namespace game
