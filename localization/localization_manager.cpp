#include "localization/localization_manager.h"

#include "engine/core/debug.h"
#include "localization/languages.h"

namespace QLM {

namespace {

std::unique_ptr<LocalizationStorage>& Storage() {
    static std::unique_ptr<LocalizationStorage> storage;
    return storage;
}

std::string Prefixed(const std::string& text) { return std::string(LocalizationManager::log_prefix) + text; }

}  // namespace

LocalizationStorage* LocalizationManager::storage() { return Storage().get(); }

void LocalizationManager::set_storage(std::unique_ptr<LocalizationStorage> storage_handler) {
    Storage() = std::move(storage_handler);
}

void LocalizationManager::Reset() {
    Storage().reset();
    LocalizationStorage::OnLanguageLoaded().Clear();
}

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
    Storage() = std::move(storage_handler);
    if (!Storage()) return;
    if (target != Language::None)
        Storage()->InitLanguage(target);
    else
        Storage()->InitLanguage();
}

Language LocalizationManager::GetLanguage() {
    return Storage() ? Storage()->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language language) {
    if (!Storage()) {
        engine::Debug::LogError(Prefixed("You try to set the language [" + LanguageName(language) + earlyTryMessage));
        return;
    }
    Storage()->InitLanguage(language);
}

engine::AudioClip* LocalizationManager::GetSound(const std::string& name) {
    if (!Storage()) {
        engine::Debug::LogError(Prefixed("You try to get the AudioClip [" + name + earlyTryMessage));
        return nullptr;
    }
    engine::AudioClip* clip = nullptr;
    if (Storage()->TryGetSoundLang(name, clip)) return clip;
    if (Storage()->TryGetSoundNonLang(name, clip)) return clip;
    engine::Debug::LogError(Prefixed("Sound [" + name + "] not found!"));
    return nullptr;
}

void LocalizationManager::AddSound(engine::AudioClip* clip, bool multilanguage) {
    if (!clip) {
        engine::Debug::LogError(Prefixed("You try to add the NULL AudioClip"));
        return;
    }
    if (!Storage()) {
        engine::Debug::LogError(Prefixed("You try to add the AudioClip [" + clip->Name() + earlyTryMessage));
        return;
    }
    LocalizationStorage& s = *Storage();
    s.AddSound(clip, multilanguage ? s.language_sounds() : s.nonlanguage_sounds());
}

void LocalizationManager::InitLanguageText(Language /*lang*/) {}

}  // namespace QLM
