/*
 * Looks up and adds clips in two maps, and carries out the moment a language becomes ready. Adding
 * and finding both pass names through SoundKey, so the two must keep using the same key.
 */
#include "localization/localization_storage.h"

#include "engine/core/exception.h"
#include "framework/services/utils.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/sound_name.h"

namespace QLM {

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() {
    // One event serves every store, so subscriptions outlive the replacement of a store.
    static SafeEvent<Language> event;
    return event;
}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang_ != Language::None ? loaded_lang_ : Languages::DetectLanguage(false);
}

bool LocalizationStorage::IsLanguageReady() const { return loaded_lang_ != Language::None; }

namespace {

bool Find(const LocalizationStorage::SoundMap& map, const std::string& name, engine::AudioClip*& clip) {
    auto it = map.find(SoundKey(name));
    // A miss leaves `clip` untouched.
    if (it == map.end()) return false;
    clip = it->second.Get();
    return true;
}

}  // namespace

bool LocalizationStorage::TryGetSoundLang(const std::string& name, engine::AudioClip*& clip) const {
    return Find(language_sounds_, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name, engine::AudioClip*& clip) const {
    if (nonlanguage_sounds_.empty()) {
        clip = nullptr;
        return true;
    }
    return Find(nonlanguage_sounds_, name, clip);
}

void LocalizationStorage::AddSound(engine::AudioClip* clip, SoundMap& dictionary) {
    if (!clip) return;
    const std::string& name = clip->Name();
    // emplace doesn't overwrite: after "Click", adding "click" gives the same key, so the second
    // clip is refused and logged.
    if (!dictionary.emplace(SoundKey(name), clip).second) {
        Utils::LogException(
            engine::ArgumentException("An item with the same key has already been added. Key: " + SoundKey(name)),
            std::string(log_prefix) + "Can't add sound [" + name + "]");
    }
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the texts are requested, because the manager compares an arriving table with this
    // language. The event comes last, when the new language is in place.
    loaded_lang_ = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

}  // namespace QLM
