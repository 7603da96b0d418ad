/*
 * Maps each ordered item to four clip names in one compile-time table and gives read access to it.
 * GetAnimation suits callers that know their item has a row; BaseTransformation, which may be
 * given one without, asks HasAnimation first.
 */
#include "game/shop/transformation_data.h"

namespace game {

namespace {

using A = TransformationData::Animations;

// The fields are positional: Enter, Idle, Exit, Action. For ElixirForColds the customer walks in
// with "walk_sopli", stands with "sopli_cat", drinks with "sopli_zele2" and leaves with plain
// "walk", as in every row. The row count is part of the type, so adding an item means changing 28
// here, in the accessor below and in the header.
constexpr OrderedTable<Name, A, 28> kAnimationBigHead{{
    {Name::ElixirForColds, A{"walk_sopli", "sopli_cat", "walk", "sopli_zele2"}},
    {Name::ElixirAntipyretic, A{"walk_gradus_Fox", "gradus_fox", "walk", "drink_gradus"}},
    {Name::LevitationPotion, A{"walk", "Idle", "walk", "levitaciya"}},
    {Name::PotionOfTheFirefly, A{"walk", "Idle", "walk", "dragon"}},
    {Name::ElixirOfLifeForce, A{"walk_jizn", "jizn_zele", "walk", "drink_jizn"}},
    {Name::ElixirYouth, A{"walk_young", "young", "walk", "drink_young"}},
    {Name::ElixirOfHairGrowth, A{"walk", "Idle", "walk", "volocy"}},
    {Name::ElixirTheEye, A{"walk", "Idle", "walk", "glaza_mama"}},
    {Name::ElixirOfTheTattoo, A{"walk", "Idle", "walk", "tatu"}},
    {Name::ElixirOfTheLips, A{"walk", "Idle", "walk", "usy"}},
    {Name::ElixirOfTheMustache, A{"walk", "Idle", "walk", "usy"}},
    {Name::ElixirOfTheBeard, A{"walk", "Idle", "walk", "boroda"}},
    {Name::EssenceOfColor, A{"walk", "Idle", "walk", "color_Bl"}},
    {Name::PotionOfTheDragonsBreath, A{"walk", "Idle", "walk", "boroda"}},
    {Name::Electra, A{"walk", "Idle", "walk", "flash"}},
    {Name::TransformationsDressings, A{"walk", "Idle", "walk", "boroda"}},
    {Name::ElixirSuperMagic, A{"walk", "Idle", "walk", "dragon"}},
    {Name::GhostPotion, A{"walk", "Idle", "walk", "dragon"}},
    {Name::Elementalarth, A{"walk", "Idle", "walk", "dragon"}},
    {Name::ElementalOfFire, A{"walk", "Idle", "walk", "dragon"}},
    {Name::ElementalOfIce, A{"walk", "Idle", "walk", "dragon"}},
    {Name::ElementalWater, A{"walk", "Idle", "walk", "dragon"}},
    {Name::ElementalOfElectricDischarge, A{"walk", "Idle", "walk", "dragon"}},
    {Name::COLOR_RED, A{"walk", "Idle", "walk", "color_R"}},
    {Name::COLOR_BLUE, A{"walk", "Idle", "walk", "color_Bl"}},
    {Name::COLOR_GREEN, A{"walk", "Idle", "walk", "color_G"}},
    {Name::COLOR_BLACK, A{"walk", "Idle", "walk", "color_B"}},
    {Name::COLOR_PINK, A{"walk", "Idle", "walk", "color_M"}},
}};

}  // namespace

const OrderedTable<Name, A, 28>& TransformationData::AnimationBigHead() { return kAnimationBigHead; }

// The reference points into the static table and the names are views of string literals, so both
// stay valid for the whole run and need no copy.
const A& TransformationData::GetAnimation(Name name) { return kAnimationBigHead[name]; }

bool TransformationData::HasAnimation(Name name) { return kAnimationBigHead.ContainsKey(name); }

}  // namespace game
