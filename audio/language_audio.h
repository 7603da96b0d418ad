#pragma once
// Older form of the sound lookup; game scripts read voice-clip lengths through it.
#include <string>

#include "engine/audio/audio_clip.h"

namespace QLM {

class LanguageAudio {
public:
    // LocalizationManager::GetSound(name); the flag has no effect.
    static engine::AudioClip* GetSoundByName(const std::string& name, bool multilanguage = true);
};

}  // namespace QLM
