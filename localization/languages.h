#pragma once
// The languages the game offers, detection of the first run's language from the device, the
// player's choice in the preference store, and switching (through LocalizationManager).
#include <string>
#include <vector>

#include "framework/services/event_property.h"
#include "framework/settings/language.h"

namespace QLM {

class Languages {
public:
    using Language = QLM::Language;

private:
    static SafeEvent<Language>& LanguageLoadedEvent();

public:
    static constexpr const char* settings_lang_pref = "CurrentLanguage";

    // ---- what the game offers ----
    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language language);
    // Position in the settings' localized_local_storage; -1 when absent, always -1 for None.
    static int IndexOfLocalStorage(Language language);
    static bool IsLocalStorage(Language language);
    // English when nothing is offered or English is, else the first language offered.
    static Language GetMainLanguage();

    // ---- detection ----
    // Belarusian and Ukrainian give Russian, Catalan gives Spanish, any other language itself.
    static Language GetOverrideLanguage(Language language);
    // The device's system language as the engine names it ("English", "ChineseSimplified").
    static std::string GetOSLanguage();
    // The system language as a member; a name that is not one gives English.
    static Language GetSystemLanguage();
    // The saved choice when there is one (even if no longer offered); otherwise the system
    // language, with `checkAvailable` its override or the main language when it is not offered.
    static Language DetectLanguage(bool checkAvailable = true);

    // ---- the current language ----
    static Language GetLanguage();
    static std::string GetLanguageName();
    // The language offered after the current one, wrapping; the current one when it is not offered.
    static Language GetNextLanguage();
    static void SetLanguage(Language language);
    // The first offered language whose name matches exactly; nothing when none does.
    static void SetLanguageByName(const std::string& name);
    // Writes the choice and saves the store on the next frame.
    static void SaveSetting(Language language);
    // The same event as LocalizationManager::OnLanguageLoaded.
    static constexpr EventProperty<Language> OnLangChange{&LanguageLoadedEvent};

    // Whether the system language's name is one of a fixed list; nothing in the game asks it.
    static bool IsMuslim();
};

}  // namespace QLM
