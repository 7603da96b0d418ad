#pragma once
// The front of localization: the current language, switching it, and finding a sound clip by name
// (the current language's clips first, then the language-independent ones). The text side
// (text tables and GetString) joins it with the text tables; until then a language that becomes
// ready requests no table.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/services/event_property.h"
#include "localization/localization_storage.h"

namespace QLM {

class LocalizationManager {
public:
    // Takes the store and makes a language ready: `target`, or the detected one for None.
    static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
    // The ready language; before the start, the detected one without the availability test.
    static Language GetLanguage();
    static void SetLanguage(Language language);
    // No duplicates; a failing subscriber is logged and dropped.
    static constexpr EventProperty<Language> OnLanguageLoaded{&LocalizationStorage::OnLanguageLoaded};

    // Null, with an error, when no folder holds the name (case is ignored) or before the start.
    static engine::AudioClip* GetSound(const std::string& name);
    // Adds a clip at run time, to the current language's clips or the language-independent ones.
    static void AddSound(engine::AudioClip* clip, bool multilanguage);

    // Text seam: requests the language's text table; loads nothing until the text tables exist.
    static void InitLanguageText(Language lang);

    static LocalizationStorage* storage();
    static void set_storage(std::unique_ptr<LocalizationStorage> storage_handler);
    // No storage and no subscriber to the language event (between tests).
    static void Reset();

    static constexpr const char* log_prefix = LocalizationStorage::log_prefix;
    static constexpr const char* earlyTryMessage =
        "] early. Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";
};

}  // namespace QLM
