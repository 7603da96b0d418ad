#pragma once
// The front of localization: the current language, switching it, finding a sound clip by name
// (the current language's clips first, then the language-independent ones), and the texts of the
// current language's text table.
//
// Every language that becomes ready requests its table (none with the settings' text format none).
// A table that fails to load asks for the main language's table instead, once; the table accepted
// before stays until another one is accepted. A table that arrives for a language the game has
// left (neither the current one nor the main language asked for in its place) is dropped.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/services/event_property.h"
#include "framework/settings/text_format.h"
#include "localization/localization_storage.h"
#include "localization/localization_text.h"

namespace QLM {

class LocalizationManager {
    static SafeEvent<Language>& TextLoadedEvent();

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

    // ---- texts ----
    // The accepted table's text, or `defValue` without a table (an error too, unless text tables
    // are off).
    static std::string GetString(const std::string& key, const std::string& defValue);
    static std::string GetString(const std::string& key) { return GetString(key, LocalizationText::empty); }
    // Requests the language's table unless it is the accepted one; on the start scene the load
    // waits for the first transition, which preloads it.
    static void InitLanguageText(Language lang);
    // The end of a table load.
    static void ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully, Language lang);
    // ".json", ".xml", or "" for the other formats.
    static std::string FileExtension(TextFormat format);
    // The accepted table's language; None without one.
    static Language loaded_text_lang();
    // Raised when a table is accepted.
    static constexpr EventProperty<Language> OnTextLoaded{&TextLoadedEvent};
    // Both moments a shown text may change: a language became ready, a table was accepted.
    static void AddTextListener(const engine::Action<Language>& listener);
    static void RemoveTextListener(const engine::Action<Language>& listener);

    static LocalizationStorage* storage();
    static void set_storage(std::unique_ptr<LocalizationStorage> storage_handler);
    static const std::shared_ptr<LocalizationText>& localization_text();
    static void set_localization_text(std::shared_ptr<LocalizationText> table);
    // No storage, no text table and no subscriber to the language and text events (between tests).
    static void Reset();

    static constexpr const char* log_prefix = LocalizationStorage::log_prefix;
    static constexpr const char* earlyTryMessage =
        "] early. Resources are still being analyzed. Everything should be ready during the transition from the "
        "initialization scene.";
};

}  // namespace QLM
