/*
 * Compile-time arrays of item names, tied together by small tables that map a key to a span over
 * one of them, plus one function that builds the starting inventory rows at run time. The tables
 * link through Name values: a category leads to its potions, a beauty potion to its accessory
 * variants, and an item to its recipe. StartValueDB does not read the arrays but walks the numeric
 * values of Name, so a change in the enum's numbering affects it even when the arrays stay the
 * same.
 */
#pragma once
// The fixed tables of the item vocabulary, in the order they are given: the lookups of the game
// data take the first match, and the lists that lead with NeedPotion (and the beauty lists, which
// are not in numeric order) make that order decide the answer for several items.
#include <span>
#include <vector>

#include "game/data/category_potion.h"
#include "game/data/data_base_value.h"
#include "game/data/ingridient.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/data/recipe.h"

namespace game::item_tables {

using N = Name;

// --- categories: the four potion books ---
inline constexpr Name kHealth[] = {N::NeedPotion, N::ElixirForColds, N::ElixirAntipyretic, N::ElixirOfLifeForce,
                                   N::ElixirYouth};
// The one category list without a leading NeedPotion: index 0 is already a real potion here, while
// in the other three the first real potion is at index 1.
inline constexpr Name kBeauty[] = {N::ElixirOfHairGrowth, N::ElixirTheEye,        N::ElixirOfTheTattoo,
                                   N::ElixirOfTheLips,    N::ElixirOfTheMustache, N::ElixirOfTheBeard,
                                   N::EssenceOfColor};
// Firefly stands before Levitation here but after it in recipes, so a position in one table says
// nothing about the other.
inline constexpr Name kMagicalEffects[] = {N::NeedPotion, N::PotionOfTheFirefly, N::LevitationPotion,
                                           N::PotionOfTheDragonsBreath, N::Electra};
inline constexpr Name kTransformation[] = {
    N::NeedPotion,     N::GhostPotion,    N::FairyPotion,     N::TransformationsDressings,     N::ElixirSuperMagic,
    N::ElementalWater, N::ElementalOfIce, N::ElementalOfFire, N::ElementalOfElectricDischarge, N::Elementalarth};

// The spans let lists of different lengths share one table type. NeedPotion occurs in three of the
// lists, and a first-match search over the rows in this order answers PotionsOfHealth for it;
// moving that row would change the answer. Leaving NeedPotion out, the lists hold 4 + 7 + 4 + 9 =
// 24 potions, the same 24 that recipes carries beside Amanita, so a new potion needs a row in both
// places.
inline constexpr OrderedTable<CategoryPotion, std::span<const Name>, 4> categories{{
    {CategoryPotion::PotionsOfHealth, kHealth},
    {CategoryPotion::PotionsOfBeauty, kBeauty},
    {CategoryPotion::PotionsOfMagicalEffects, kMagicalEffects},
    {CategoryPotion::PotionsOfTransformation, kTransformation},
}};

// --- potionOfBeautyDictionary: the accessory variants of each beauty potion ---
inline constexpr Name kHairVariants[] = {N::NeedPotion, N::Hair_1, N::Hair_2, N::Hair_3,
                                         N::Hair_4,     N::Hair_5, N::Hair_6, N::Hair_7};
// With NeedPotion in front, the index equals the number in the name: index 1 is Month_1 and index
// 4 is Month_4.
inline constexpr Name kLipsVariants[] = {N::NeedPotion, N::Month_1, N::Month_2, N::Month_3, N::Month_4};
inline constexpr Name kMustacheVariants[] = {N::NeedPotion, N::Mustache_1, N::Mustache_2, N::Mustache_3};
inline constexpr Name kBeardVariants[] = {N::NeedPotion, N::Beard_1, N::Beard_2, N::Beard_3, N::Beard_4, N::Beard_5};
// No NeedPotion in front, so the index is one less than the number in the name: index 0 is
// TATTOO_1 and index 6 is TATTOO_7. Code that walks the variant lists by index has to allow for
// both layouts.
inline constexpr Name kTattooVariants[] = {N::TATTOO_1, N::TATTOO_2, N::TATTOO_3, N::TATTOO_4,
                                           N::TATTOO_5, N::TATTOO_6, N::TATTOO_7};
inline constexpr Name kEyesVariants[] = {N::EYES_1, N::EYES_2, N::EYES_3, N::EYES_4, N::EYES_5, N::EYES_6, N::EYES_7};
inline constexpr Name kColorVariants[] = {N::COLOR_BLACK, N::COLOR_BLUE, N::COLOR_GREEN, N::COLOR_PINK, N::COLOR_RED};

// The keys are the same seven potions as in kBeauty but in another order: ElixirOfTheLips is
// second here and fourth there, so rows are matched by key and not by position. NeedPotion is in
// the first four lists, and a first-match search for it ends at ElixirOfHairGrowth.
inline constexpr OrderedTable<Name, std::span<const Name>, 7> potionOfBeautyDictionary{{
    {N::ElixirOfHairGrowth, kHairVariants},
    {N::ElixirOfTheLips, kLipsVariants},
    {N::ElixirOfTheMustache, kMustacheVariants},
    {N::ElixirOfTheBeard, kBeardVariants},
    {N::ElixirOfTheTattoo, kTattooVariants},
    {N::ElixirTheEye, kEyesVariants},
    {N::EssenceOfColor, kColorVariants},
}};

// --- allIngridient: the common ingredients 25–39 (RANDOM), then the main ingredients 40–55 (MAIN) ---
inline constexpr Ingridient allIngridient[] = {
    {N::SkeletonOfFish, TypeOfIngridient::RANDOM},
    {N::DriedBatWing, TypeOfIngridient::RANDOM},
    {N::DeathCap, TypeOfIngridient::RANDOM},
    {N::EggQuail, TypeOfIngridient::RANDOM},
    {N::FeatherFeather, TypeOfIngridient::RANDOM},
    {N::ClawOfMonster, TypeOfIngridient::RANDOM},
    {N::ThistleThorns, TypeOfIngridient::RANDOM},
    {N::Wolfberry, TypeOfIngridient::RANDOM},
    {N::DriedSpider, TypeOfIngridient::RANDOM},
    {N::Toad, TypeOfIngridient::RANDOM},
    {N::Web, TypeOfIngridient::RANDOM},
    {N::AnAcornOf1000Oak, TypeOfIngridient::RANDOM},
    {N::CemeteryFireflies, TypeOfIngridient::RANDOM},
    {N::SwampLeech, TypeOfIngridient::RANDOM},
    {N::SeedsOfEvilPumpkin, TypeOfIngridient::RANDOM},
    {N::Amanita, TypeOfIngridient::MAIN},
    {N::TheRavensEgg, TypeOfIngridient::MAIN},
    {N::PricklyPear, TypeOfIngridient::MAIN},
    {N::HoneyOfWildBees, TypeOfIngridient::MAIN},
    {N::CharredBone, TypeOfIngridient::MAIN},
    {N::WingsOfDragonfly, TypeOfIngridient::MAIN},
    {N::OwlsEgg, TypeOfIngridient::MAIN},
    {N::WoolOfTheBeast, TypeOfIngridient::MAIN},
    {N::ScalesOfTheGoldenDragon, TypeOfIngridient::MAIN},
    {N::EarthFromTheGrave, TypeOfIngridient::MAIN},
    {N::CoalsFromGhostlyFireplace, TypeOfIngridient::MAIN},
    {N::NonRadiatingIce, TypeOfIngridient::MAIN},
    {N::ForestWater, TypeOfIngridient::MAIN},
    {N::FrozenLightning, TypeOfIngridient::MAIN},
    {N::Protoplasm, TypeOfIngridient::MAIN},
    {N::BileOfTheDragon, TypeOfIngridient::MAIN},
};

// --- recipes: every potion 1–24, and the main ingredient Amanita ---
inline constexpr OrderedTable<Name, Recipe, 25> recipes{{
    {N::Amanita, {2, N::Amanita}},
    {N::ElixirForColds, {6, N::Amanita}},
    {N::ElixirAntipyretic, {6, N::Protoplasm}},
    {N::LevitationPotion, {6, N::TheRavensEgg}},
    {N::PotionOfTheFirefly, {5, N::WingsOfDragonfly}},
    {N::ElixirOfLifeForce, {6, N::Amanita}},
    {N::ElixirYouth, {5, N::TheRavensEgg}},
    {N::ElixirOfHairGrowth, {6, N::None}},
    {N::ElixirTheEye, {4, N::OwlsEgg}},
    {N::ElixirOfTheTattoo, {6, N::PricklyPear}},
    {N::ElixirOfTheLips, {5, N::HoneyOfWildBees}},
    {N::ElixirOfTheMustache, {6, N::None}},
    {N::ElixirOfTheBeard, {6, N::WoolOfTheBeast}},
    {N::EssenceOfColor, {6, N::None}},
    {N::PotionOfTheDragonsBreath, {5, N::BileOfTheDragon}},
    {N::Electra, {6, N::CharredBone}},
    {N::TransformationsDressings, {6, N::NonRadiatingIce}},
    {N::ElixirSuperMagic, {3, N::ScalesOfTheGoldenDragon}},
    {N::GhostPotion, {4, N::Protoplasm}},
    {N::FairyPotion, {5, N::WingsOfDragonfly}},
    {N::Elementalarth, {4, N::EarthFromTheGrave}},
    {N::ElementalOfFire, {3, N::CoalsFromGhostlyFireplace}},
    {N::ElementalOfIce, {4, N::NonRadiatingIce}},
    {N::ElementalWater, {5, N::ForestWater}},
    {N::ElementalOfElectricDischarge, {6, N::FrozenLightning}},
}};

// --- startValueDB: one row for each item 1–55 in numeric order, 5 of each common ingredient ---
inline constexpr Name kLastStockedItem = N::BileOfTheDragon;
// Given to the 15 RANDOM ingredients, which makes 15 × 5 = 75 pieces in the starting rows.
inline constexpr int kStartCommonAmount = 5;

// Returns a fresh vector on each call, which the caller owns and may change without affecting
// later calls.
inline std::vector<DataBaseValue> StartValueDB() {
    std::vector<DataBaseValue> rows;
    // Starts at 1, so value 0 gets no row and item n sits at index n - 1. The upper bound is
    // inclusive, giving 55 rows; an item numbered after kLastStockedItem gets none until that
    // constant is moved.
    for (int n = 1; n <= static_cast<int>(kLastStockedItem); ++n) {
        // A numeric range test that relies on the common ingredients being numbered without gaps
        // from SkeletonOfFish to SeedsOfEvilPumpkin. Item 24 gets 0, items 25 and 39 get 5, and
        // item 40 gets 0 again.
        bool common = n >= static_cast<int>(N::SkeletonOfFish) && n <= static_cast<int>(N::SeedsOfEvilPumpkin);
        rows.emplace_back(static_cast<Name>(n), common ? kStartCommonAmount : 0, false);
    }
    return rows;
}

}  // namespace game::item_tables
