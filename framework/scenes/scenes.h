#pragma once
// The game's scenes; each member's name is the name its scene is loaded by. Besides these there
// are the start scene "InitScene", the empty scene "None" and the run-time scene "HiddenInfo".
#include "engine/data/enum_info.h"

namespace QLM {

enum class Scenes {
    None = 0,
    MainMenu = 1,
    RateMeScene = 2,
    HomeADSBox = 4,
    Map = 5,
    UpdateShop = 6,
    PotionLaboratory = 7,
    Leprikon = 8,
    StartCutScene = 9,
    NewShop = 10,
    PumpkinMineField = 11,
    PumpkinAttack = 12,
    OverwhelmZombie = 13,
    GhostsCollection = 14,
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::Scenes> {
    using S = QLM::Scenes;
    static constexpr EnumEntry<S> entries[] = {
        {S::None, "None"},
        {S::MainMenu, "MainMenu"},
        {S::RateMeScene, "RateMeScene"},
        {S::HomeADSBox, "HomeADSBox"},
        {S::Map, "Map"},
        {S::UpdateShop, "UpdateShop"},
        {S::PotionLaboratory, "PotionLaboratory"},
        {S::Leprikon, "Leprikon"},
        {S::StartCutScene, "StartCutScene"},
        {S::NewShop, "NewShop"},
        {S::PumpkinMineField, "PumpkinMineField"},
        {S::PumpkinAttack, "PumpkinAttack"},
        {S::OverwhelmZombie, "OverwhelmZombie"},
        {S::GhostsCollection, "GhostsCollection"},
    };
};
