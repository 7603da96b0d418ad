#pragma once
// Older per-group questions, kept for the callers that still ask them. A group the settings do
// not define logs an error and answers false or 0.
#include "audio/stream_group.h"

namespace QLM {

class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    // The music group's mute for a music-like group, else the FX group's.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

}  // namespace QLM
