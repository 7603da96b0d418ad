/*
 * Forwards the lookup by name to LocalizationManager and returns its result unchanged.
 */
#include "audio/language_audio.h"

#include "localization/localization_manager.h"

namespace QLM {

engine::AudioClip* LanguageAudio::GetSoundByName(const std::string& name, bool /*multilanguage*/) {
    return LocalizationManager::GetSound(name);
}

}  // namespace QLM
