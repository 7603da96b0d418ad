#pragma once
// A table of timed sound cues for the customer transformations: which clips each potion's
// transformation plays and when. Playing a row schedules all its cues; stopping it cancels those
// still due and stops those playing. Nothing in the game plays these cues.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/name.h"

namespace game {

class ShopAudioController {
public:
    class Data {
    public:
        Data() = default;
        explicit Data(std::vector<std::pair<std::string, float>> sounds) : soundsDelay(std::move(sounds)), has_table_(true) {}
        // One delayed call per cue, in scaled time, carrying the clip name as its id.
        void PlaySounds() const;
        void StopASounds() const;

        // Clip name → seconds after the start; a clip occurs once per row.
        std::vector<std::pair<std::string, float>> soundsDelay;

    private:
        bool has_table_ = false;
    };

    static ShopAudioController& GetInstance();

    // The cues of the item's beauty potion when it is an accessory variant, else its own; an item
    // without a row throws GameDataException (key not found).
    void PlaySound(Name potion);
    void StopSound(Name) {}

    std::map<Name, Data> data;

private:
    ShopAudioController();
};

}  // namespace game
