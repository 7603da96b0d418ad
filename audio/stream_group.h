#pragma once
// The game's names for the audio group indices.
#include "engine/data/enum_info.h"

namespace QLM {

enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2, AMBIENT = 3, TRANSFORMATION = 4 };

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::StreamGroup> {
    using G = QLM::StreamGroup;
    static constexpr EnumEntry<G> entries[] = {
        {G::FX, "FX"},
        {G::VOICE, "VOICE"},
        {G::MUSIC, "MUSIC"},
        {G::AMBIENT, "AMBIENT"},
        {G::TRANSFORMATION, "TRANSFORMATION"},
    };
};
