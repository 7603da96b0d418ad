#pragma once
// One audio group's record in the settings asset; the audio engine builds one group per record.
#include <string>

#include "engine/data/reflect.h"

namespace QLM {

class AudioGroupSettings {
public:
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    AudioGroupSettings() = default;
    AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier)
        : isMusicLike(isMusicLike), isSoloGroup(isSoloGroup), volume_multiplier(volume_multiplier) {}

    // "FX", "VOICE", "MUSIC", then "Id " and the index.
    static std::string GetDefaultNameGroup(int index);

    void Reflect(engine::FieldVisitor& f) {
        f("isMusicLike", isMusicLike);
        f("isSoloGroup", isSoloGroup);
        f("volume_multiplier", volume_multiplier);
    }
    bool operator==(const AudioGroupSettings&) const = default;

    bool isMusicLike = false;  // keeps playing through transitions; the music volume addresses it
    bool isSoloGroup = false;  // one sound at a time
    float volume_multiplier = 1.0f;
};

}  // namespace QLM
