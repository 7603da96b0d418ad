/*
 * Plays the sound effects of a potion's transformation as a set of delayed calls. The constructor
 * fills a table from potion to clips with delays, PlaySound picks the row, and the row schedules
 * its clips. Each delayed call carries its clip name as tween id, which is how StopASounds later
 * finds the calls still waiting.
 */
#include "game/shop/shop_audio_controller.h"

#include <exception>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/core/debug.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/data/game_data_exception.h"

namespace game {

ShopAudioController::ShopAudioController() {
    using D = Data;
    // Delays are in seconds from the moment PlaySounds runs, not from the previous clip: Electra
    // starts its clips at 2.35, 3 and 5 s. Equal delays start together, as the two at 8.5 s for
    // ElementalWater do.
    data = {
        {Name::ElixirForColds, D({{"piet", 2}, {"pere1", 6}})},
        {Name::LevitationPotion, D({{"piet", 2}, {"pere2", 4}})},
        {Name::ElixirOfLifeForce, D({{"piet", 2}, {"thunder", 7}})},
        {Name::ElixirYouth, D({{"piet", 2}, {"thunder", 6}})},
        {Name::PotionOfTheFirefly, D({{"piet", 2}, {"show_ghost", 4}, {"thunder", 6.5f}})},
        {Name::PotionOfTheDragonsBreath, D({{"piet", 3}, {"dragon_fire", 4.75f}})},
        {Name::Electra, D({{"piet", 2.35f}, {"electrichestvo", 3}, {"thunder", 5}})},
        {Name::ElixirOfHairGrowth, D({{"piet", 2}, {"pere2", 5}})},
        {Name::ElixirOfTheTattoo, D({{"piet", 2}, {"pere15", 5}})},
        {Name::ElixirOfTheLips, D({{"piet", 2}, {"pere11", 5}})},
        {Name::ElixirOfTheMustache, D({{"piet", 2}, {"pere2", 5}})},
        {Name::ElixirOfTheBeard, D({{"piet", 2}, {"pere15", 5}})},
        {Name::ElixirTheEye, D({{"piet", 2}, {"pere15", 5}})},
        {Name::ElixirSuperMagic, D({{"piet", 3}, {"pere16", 4.75f}, {"pul", 9}, {"pere7", 13}})},
        {Name::GhostPotion, D({{"piet", 2}, {"pere4", 5}, {"show_ghost", 9}, {"ghost1", 13}})},
        {Name::Elementalarth, D({{"piet", 2}, {"pere4", 5}, {"earth_transformation", 8.5f}, {"ghost1", 13}})},
        {Name::ElementalOfFire, D({{"piet", 2}, {"pere4", 5}, {"fire_transformation", 8.5f}, {"ghost1", 13}})},
        {Name::ElementalOfIce,
         D({{"piet", 2}, {"pere4", 5}, {"ice_transformation", 8.5f}, {"Veter", 9.5f}, {"ghost1", 13}})},
        {Name::ElementalWater,
         D({{"piet", 2}, {"pere4", 5}, {"water_transformation", 8.5f}, {"magic_spell3", 8.5f}, {"ghost1", 13}})},
        {Name::ElementalOfElectricDischarge,
         D({{"piet", 2}, {"pere4", 5}, {"pul", 8.5f}, {"electrichestvo", 10}, {"ghost1", 13}})},
        {Name::TransformationsDressings, D({{"piet", 2}, {"make_small", 3.5f}, {"tikva 11", 6}})},
        {Name::EssenceOfColor, D({{"piet", 3.5f}, {"show_ghost", 5.5f}})},
    };
}

// The single instance, and with it the table, is built on the first call.
ShopAudioController& ShopAudioController::GetInstance() {
    static ShopAudioController instance;
    return instance;
}

void ShopAudioController::PlaySound(Name potion) {
    const Name beauty = DataBase::GetInstance()->GetBeautyCategoryByPotion(potion);
    // Potions with a beauty category share that category's row; None means the potion is looked up
    // under its own name. A key without a row throws before anything is scheduled.
    const Name key = beauty != Name::None ? beauty : potion;
    auto it = data.find(key);
    if (it == data.end())
        throw GameDataException("The given key '" + engine::EnumName(key) + "' was not present in the dictionary.");
    it->second.PlaySounds();
}

void ShopAudioController::Data::PlaySounds() const {
    for (const auto& [clip, delay] : soundsDelay) {
        // The lambda keeps its own copy of the clip name, since it runs after this loop has ended.
        // For the same reason it catches exceptions itself: the caller of PlaySounds has already
        // returned, so a failing clip is logged and the others still play.
        engine::Tweens::DelayedCall(delay, [name = clip] {
            try {
                QLM::AudioController::PlaySound(name, QLM::StreamGroup::TRANSFORMATION);
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("SAC: PlaySound: ") + e.what());
            }
        }).SetId(clip);
    }
}

void ShopAudioController::Data::StopASounds() const {
    if (!has_table_) {
        engine::Debug::LogError("sounds is null");
        return;
    }
    for (const auto& [clip, delay] : soundsDelay) {
        // Both steps are needed: Kill drops a call that is still waiting, and StopSound ends a
        // clip that has already begun. The id is only the clip name, and rows share names such as
        // piet, so this also reaches another potion's sounds of the same name.
        engine::Tweens::Kill(engine::TweenId(clip), false);
        QLM::AudioControllerBase::StopSound(clip);
    }
}

}  // namespace game
