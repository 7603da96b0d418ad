/*
 * Answers which languages are offered, which one to start with and which is current, keeping no
 * state of its own. The offered list comes from QLMSettings, the current language from
 * LocalizationManager and the saved choice from the preferences. DetectLanguage joins these with
 * the device's language to find a starting one. SetLanguage hands the switch to the manager, while
 * SaveSetting is a separate step that records a choice.
 */
#include "localization/languages.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"
#include "localization/localization_manager.h"

namespace QLM {

SafeEvent<Language>& Languages::LanguageLoadedEvent() { return LocalizationStorage::OnLanguageLoaded(); }

const std::vector<Language>& Languages::available_languages() { return QLMSettings::Settings().available_languages; }

bool Languages::IsAvailable(Language language) {
    const auto& list = available_languages();
    return std::find(list.begin(), list.end(), language) != list.end();
}

int Languages::IndexOfLocalStorage(Language language) {
    // Returns early so that a None entry in the settings list would still not count as a stored
    // language.
    if (language == Language::None) return -1;
    const auto& list = QLMSettings::Settings().localized_local_storage;
    auto it = std::find(list.begin(), list.end(), language);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Languages::IsLocalStorage(Language language) { return IndexOfLocalStorage(language) >= 0; }

Language Languages::GetMainLanguage() {
    const auto& list = available_languages();
    // The test for an empty list also protects list.front() below.
    if (list.empty() || IsAvailable(Language::English)) return Language::English;
    return list.front();
}

// Makes one substitution and does not check that the result is offered; DetectLanguage does that
// afterwards.
Language Languages::GetOverrideLanguage(Language language) {
    switch (language) {
        case Language::Belarusian:
        case Language::Ukrainian: return Language::Russian;
        case Language::Catalan: return Language::Spanish;
        default: return language;
    }
}

std::string Languages::GetOSLanguage() { return engine::SystemLanguageName(engine::Application::SystemLanguage()); }

Language Languages::GetSystemLanguage() {
    std::string name = GetOSLanguage();
    if (engine::Application::IsDevelopmentBuild()) engine::Debug::Log("Device language is " + name);
    Language lang = Utils::ToEnum(name, Language::None);
    // None marks a name that matched nothing, so callers always receive a real language.
    return lang == Language::None ? Language::English : lang;
}

Language Languages::DetectLanguage(bool checkAvailable) {
    // A saved number that is no member (a damaged or foreign store) counts as no choice.
    int saved = engine::Prefs::GetInt(settings_lang_pref, 0);
    // Zero is what a missing entry reads as, so a stored zero also counts as no choice. The member
    // check must come before the cast.
    if (saved != 0 && engine::EnumIsDefined<Language>(saved)) return static_cast<Language>(saved);
    Language lang = GetSystemLanguage();
    if (checkAvailable && !IsAvailable(lang)) {
        // With English and Russian offered, a Ukrainian device gets Russian through the override.
        // With only German offered, Russian fails the second check and the main language, German,
        // is returned.
        lang = GetOverrideLanguage(lang);
        if (!IsAvailable(lang)) return GetMainLanguage();
    }
    return lang;
}

Language Languages::GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string Languages::GetLanguageName() { return LanguageName(GetLanguage()); }

Language Languages::GetNextLanguage() {
    Language current = GetLanguage();
    const auto& list = available_languages();
    auto it = std::find(list.begin(), list.end(), current);
    // This also covers an empty list, so list.front() below is reached only when there is an
    // entry.
    if (it == list.end()) return current;
    ++it;
    // With English, Russian and German offered, German is followed by English; a single offered
    // language is followed by itself.
    return it == list.end() ? list.front() : *it;
}

void Languages::SetLanguage(Language language) {
    if (engine::Application::IsDevelopmentBuild())
        engine::Debug::Log("Languages: SetLanguage to " + LanguageName(language));
    LocalizationManager::SetLanguage(language);
}

void Languages::SetLanguageByName(const std::string& name) {
    // Only offered languages are compared, so a valid name outside the list changes nothing.
    for (Language lang : available_languages()) {
        if (LanguageName(lang) == name) {
            SetLanguage(lang);
            return;
        }
    }
}

void Languages::SaveSetting(Language language) {
    // The choice is stored as the enum's number, so renumbering the members would change what
    // existing saves mean.
    engine::Prefs::SetInt(settings_lang_pref, static_cast<int>(language));
    NextFrameCall::SavePrefs();
}

// Looks at the device's language, not the one chosen in the game, and compares names with case.
bool Languages::IsMuslim() {
    static constexpr const char* kNames[] = {"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                             "Turkish", "Indonesian", "Arabic", "Bengali"};
    std::string os = GetOSLanguage();
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return os == n; });
}

}  // namespace QLM
