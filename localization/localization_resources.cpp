/*
 * Fills the sound store from resource folders. The language-independent clips are loaded once at
 * construction, while each switch replaces the language clips and then announces the language
 * through SetReadyLanguage.
 */
#include "localization/localization_resources.h"

#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "localization/languages.h"

namespace QLM {

LocalizationResources::LocalizationResources() {
    for (engine::AudioClip* clip : engine::Resources::LoadAll<engine::AudioClip>(nonlanguage_path))
        AddSound(clip, nonlanguage_sounds_);
}

void LocalizationResources::InitLanguage() { InitLanguageSounds(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
    // Before the first language this also matches None, so asking for None then does nothing.
    if (required_lang == loaded_lang_) return;
    if (!Languages::IsAvailable(required_lang)) {
        engine::Debug::LogError(std::string(log_prefix) + "Language are not available for project " +
                                LanguageName(required_lang));
        return;
    }
    InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    // Emptied first, because AddSound keeps the first clip under a name and would reject the new
    // language's versions.
    language_sounds_.clear();
    const std::string name = LanguageName(required_lang);
    auto clips = engine::Resources::LoadAll<engine::AudioClip>(std::string(multilanguage_path) + name + "/");
    if (engine::Application::IsDevelopmentBuild())
        engine::Debug::Log(std::string(log_prefix) + "Initialization localization resources for " + name);
    for (engine::AudioClip* clip : clips) AddSound(clip, language_sounds_);
    // Comes last, so that listeners find the new clips already in the store.
    SetReadyLanguage(required_lang, true);
}

}  // namespace QLM
