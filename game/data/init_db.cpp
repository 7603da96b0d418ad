/*
 * Hands out two read-only lists as spans, the potion rows below and the ingredient table of
 * item_tables. Both arrays have static storage, so the spans stay valid for the whole run.
 */
#include "game/data/init_db.h"

#include "game/data/item_tables.h"

namespace game {

namespace {

using N = Name;

constexpr Potion kListPostions[] = {
    {N::ElixirForColds, 5, true, N::None, 4},        {N::ElixirAntipyretic, 5, true, N::None, 4},
    {N::LevitationPotion, 5, true, N::None, 5},      {N::PotionOfTheFirefly, 4, true, N::None, 5},
    {N::ElixirOfLifeForce, 0, false, N::Amanita, 6}, {N::ElixirYouth, 0, false, N::TheRavensEgg, 7},
};

}  // namespace

std::span<const Potion> InitDB::listPostions() { return kListPostions; }

std::span<const Ingridient> InitDB::ingredientsList() { return item_tables::allIngridient; }

}  // namespace game
