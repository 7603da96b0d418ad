/*
 * Holds the customer orders as a constant table and derives everything else from it and one stored
 * number, the cursor. Potion() reads the cursor and looks up its row, OpenNextPotion() moves the
 * cursor and saves it, and GetBookPagePotion() starts from the current row and scans the table for
 * related ones. No order is cached, so a changed cursor takes effect at the next call. In beauty
 * rows the shown name is a variant of the brewed potion; in the other rows both names are the
 * same.
 */
#include "game/data/potion_manager.h"

#include <algorithm>

#include "engine/core/exception.h"
#include "engine/data/prefs.h"

namespace game {

namespace {

using N = Name;
using P = Personage;
using C = CategoryPotion;

// Index, Name (shown), Price, Potion (brewed), Personage, Category.
constexpr PotionData kData[PotionManager::kOrderCount] = {
    {1, N::Beard_1, 0, N::ElixirOfTheBeard, P::DOG, C::PotionsOfBeauty},
    {2, N::EYES_1, 0, N::ElixirTheEye, P::CAT, C::PotionsOfBeauty},
    {3, N::LevitationPotion, 0, N::LevitationPotion, P::ENOT, C::PotionsOfMagicalEffects},
    {4, N::Hair_3, 0, N::ElixirOfHairGrowth, P::CAT, C::PotionsOfBeauty},
    {5, N::TATTOO_4, 0, N::ElixirOfTheTattoo, P::GLOMPO, C::PotionsOfBeauty},
    {6, N::COLOR_RED, 0, N::EssenceOfColor, P::PIG, C::PotionsOfBeauty},
    {7, N::Elementalarth, 0, N::Elementalarth, P::GLOMPO, C::PotionsOfTransformation},
    {8, N::Beard_3, 0, N::ElixirOfTheBeard, P::ENOT, C::PotionsOfBeauty},
    {9, N::EYES_5, 0, N::ElixirTheEye, P::CAT, C::PotionsOfBeauty},
    {10, N::ElixirSuperMagic, 0, N::ElixirSuperMagic, P::FOX, C::PotionsOfTransformation},
    {11, N::Hair_5, 0, N::ElixirOfHairGrowth, P::PIG, C::PotionsOfBeauty},
    {12, N::PotionOfTheFirefly, 0, N::PotionOfTheFirefly, P::CAT, C::PotionsOfMagicalEffects},
    {13, N::COLOR_BLUE, 0, N::EssenceOfColor, P::ENOT, C::PotionsOfBeauty},
    {14, N::ElementalOfFire, 0, N::ElementalOfFire, P::GLOMPO, C::PotionsOfTransformation},
    {15, N::Mustache_2, 0, N::ElixirOfTheMustache, P::DOG, C::PotionsOfBeauty},
    {16, N::Month_1, 0, N::ElixirOfTheLips, P::FOX, C::PotionsOfBeauty},
    {17, N::ElixirYouth, 0, N::ElixirYouth, P::PIG, C::PotionsOfHealth},
    {18, N::Hair_7, 0, N::ElixirOfHairGrowth, P::CAT, C::PotionsOfBeauty},
    {19, N::TATTOO_5, 0, N::ElixirOfTheTattoo, P::ENOT, C::PotionsOfBeauty},
    {20, N::Month_3, 0, N::ElixirOfTheLips, P::GLOMPO, C::PotionsOfBeauty},
    {21, N::ElementalWater, 0, N::ElementalWater, P::GLOMPO, C::PotionsOfTransformation},
    {22, N::Beard_2, 0, N::ElixirOfTheBeard, P::DOG, C::PotionsOfBeauty},
    {23, N::Mustache_3, 0, N::ElixirOfTheMustache, P::ENOT, C::PotionsOfBeauty},
    {24, N::ElixirOfLifeForce, 0, N::ElixirOfLifeForce, P::PIG, C::PotionsOfHealth},
    {25, N::COLOR_GREEN, 0, N::EssenceOfColor, P::GLOMPO, C::PotionsOfBeauty},
    {26, N::TATTOO_2, 0, N::ElixirOfTheTattoo, P::CAT, C::PotionsOfBeauty},
    {27, N::Hair_2, 0, N::ElixirOfHairGrowth, P::DOG, C::PotionsOfBeauty},
    {28, N::ElementalOfIce, 0, N::ElementalOfIce, P::GLOMPO, C::PotionsOfTransformation},
    {29, N::Beard_4, 0, N::ElixirOfTheBeard, P::ENOT, C::PotionsOfBeauty},
    {30, N::COLOR_PINK, 0, N::EssenceOfColor, P::FOX, C::PotionsOfBeauty},
    {31, N::Electra, 0, N::Electra, P::ENOT, C::PotionsOfMagicalEffects},
    {32, N::Month_4, 0, N::ElixirOfTheLips, P::CAT, C::PotionsOfBeauty},
    {33, N::TATTOO_1, 0, N::ElixirOfTheTattoo, P::GLOMPO, C::PotionsOfBeauty},
    {34, N::TransformationsDressings, 0, N::TransformationsDressings, P::ENOT, C::PotionsOfTransformation},
    {35, N::EYES_3, 0, N::ElixirTheEye, P::CAT, C::PotionsOfBeauty},
    {36, N::Mustache_1, 0, N::ElixirOfTheMustache, P::DOG, C::PotionsOfBeauty},
    {37, N::Month_2, 0, N::ElixirOfTheLips, P::PIG, C::PotionsOfBeauty},
    {38, N::TATTOO_6, 0, N::ElixirOfTheTattoo, P::ENOT, C::PotionsOfBeauty},
    {39, N::GhostPotion, 0, N::GhostPotion, P::FOX, C::PotionsOfTransformation},
    {40, N::COLOR_BLACK, 0, N::EssenceOfColor, P::PIG, C::PotionsOfBeauty},
    {41, N::EYES_2, 0, N::ElixirTheEye, P::CAT, C::PotionsOfBeauty},
    {42, N::ElixirAntipyretic, 0, N::ElixirAntipyretic, P::ENOT, C::PotionsOfHealth},
    {43, N::Hair_1, 0, N::ElixirOfHairGrowth, P::PIG, C::PotionsOfBeauty},
    {44, N::PotionOfTheDragonsBreath, 0, N::PotionOfTheDragonsBreath, P::ENOT, C::PotionsOfMagicalEffects},
    {45, N::TATTOO_7, 0, N::ElixirOfTheTattoo, P::DOG, C::PotionsOfBeauty},
    {46, N::ElixirForColds, 0, N::ElixirForColds, P::GLOMPO, C::PotionsOfHealth},
};

// Exactly the distinct brewed potions of the beauty rows above. A beauty row with a new brewed
// potion needs an entry here too, or IsCookingPotion would answer true for it.
constexpr Name kNotCookingPotion[] = {N::ElixirOfTheBeard,    N::ElixirOfHairGrowth, N::EssenceOfColor,
                                      N::ElixirOfTheMustache, N::ElixirOfTheLips,    N::ElixirOfTheTattoo,
                                      N::ElixirTheEye};

}  // namespace

std::span<const PotionData> PotionManager::Data() { return kData; }

std::span<const Name> PotionManager::NotCookingPotion() { return kNotCookingPotion; }

// The default 1 is the Index of the first row, so an empty store starts the cycle without any
// setup step.
int PotionManager::LastOpenedPotion() { return engine::Prefs::GetInt(kLastOpenedPotionKey, 1); }

// The index is stored unchecked: 0 or 47 would be accepted here and make the next Potion() throw.
void PotionManager::SetLastOpenedPotion(int index) {
    engine::Prefs::SetInt(kLastOpenedPotionKey, index);
    engine::Prefs::Save();
}

PotionData PotionManager::Potion() { return Potion(LastOpenedPotion()); }

// Matches the Index column, not the array position: index 1 gives the Beard_1 row, which is
// element 0 of the table. The row is returned by value.
PotionData PotionManager::Potion(int index) {
    for (const PotionData& row : kData)
        if (row.Index == index) return row;
    // Reached for any index outside 1 to 46, since the rows cover that range without gaps.
    throw engine::InvalidOperationException("Sequence contains no matching element");
}

// One save: a cursor past the last order never reaches the disk.
void PotionManager::OpenNextPotion() {
    int next = LastOpenedPotion() + 1;
    // The wrap is decided before the write: from 45 next is 46 and is kept, from 46 next is 47 and
    // becomes 1.
    SetLastOpenedPotion(next > kOrderCount ? 1 : next);
}

// Expects the brewed potion, not the shown name: ElixirOfTheBeard gives false, but its variant
// Beard_1 is not in the list and gives true.
bool PotionManager::IsCookingPotion(Name potion) {
    return std::find(std::begin(kNotCookingPotion), std::end(kNotCookingPotion), potion) == std::end(kNotCookingPotion);
}

// Both potions also stand in kNotCookingPotion, so IsCookingPotion is false for them; the two
// tests together separate cauldron, tinted and remaining beauty potions.
bool PotionManager::IsColorCookingPotion(Name potion) {
    return potion == N::ElixirTheEye || potion == N::ElixirOfTheTattoo;
}

// With order 2 (EYES_1) the page holds EYES_1, EYES_5, EYES_3 and EYES_2, the rows that brew
// ElixirTheEye. With order 17 (ElixirYouth) it holds the health rows 17, 24, 42 and 46. The
// current order matches its own test, so the page is never empty, and a cursor without a row
// throws before any scan.
std::vector<Name> PotionManager::GetBookPagePotion() {
    const PotionData current = Potion();
    const bool beauty = current.Category == C::PotionsOfBeauty;
    std::vector<Name> page;
    // Beauty rows are compared by brewed potion because their category alone would mix beards,
    // eyes, hair and the rest on one page.
    for (const PotionData& row : kData)
        if (beauty ? row.Potion == current.Potion : row.Category == current.Category) page.push_back(row.Name);
    return page;
}

}  // namespace game
