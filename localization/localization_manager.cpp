/*
 * Keeps the sound store and the accepted text table as process-wide state behind static functions.
 * When the store makes a language ready, it calls InitLanguageText, which starts a load whose
 * outcome comes back to ResultLoadTextHandler. That handler accepts the table, drops it, or asks
 * for the main language's table. Setting a language and using sounds need a store, so Initialize
 * or set_storage has to come first; without one these calls log an error and do nothing more.
 */
#include "localization/localization_manager.h"

#include "engine/core/debug.h"
#include "framework/settings/qlm_settings.h"
#include "localization/languages.h"
#include "localization/loadable_lang_text.h"

namespace QLM {

namespace {

// A local static is built on first use, so callers don't depend on the order in which globals are
// initialized.
std::unique_ptr<LocalizationStorage>& Storage() {
    static std::unique_ptr<LocalizationStorage> storage;
    return storage;
}

// `fallback_for` isn't cleared when a table is accepted. The handler compares it with the current
// language, so an old value counts only while that language is current.
struct TextState {
    std::shared_ptr<LocalizationText> table;
    // The language whose table failed, when the main language's table was asked for in its place.
    Language fallback_for = Language::None;
};

TextState& Texts() {
    static TextState state;
    return state;
}

std::string Prefixed(const std::string& text) { return std::string(LocalizationManager::log_prefix) + text; }

}  // namespace

LocalizationStorage* LocalizationManager::storage() { return Storage().get(); }

void LocalizationManager::set_storage(std::unique_ptr<LocalizationStorage> storage_handler) {
    Storage() = std::move(storage_handler);
}

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
    // The store is installed before a language is made ready, because listeners and the text
    // handler ask GetLanguage, which reads it. A null store just removes the old one.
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
        // The shared message starts with "]", which closes the bracket opened here.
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
    // A clip of the current language hides a language-independent one with the same name.
    if (Storage()->TryGetSoundLang(name, clip)) return clip;
    if (Storage()->TryGetSoundNonLang(name, clip)) return clip;
    engine::Debug::LogError(Prefixed("Sound [" + name + "] not found!"));
    return nullptr;
}

void LocalizationManager::AddSound(engine::AudioClip* clip, bool multilanguage) {
    // Tested before the store, because the next message reads the clip's name.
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

// ---- texts ----

SafeEvent<Language>& LocalizationManager::TextLoadedEvent() {
    static SafeEvent<Language> event;
    return event;
}

void LocalizationManager::Reset() {
    Storage().reset();
    Texts() = {};
    LocalizationStorage::OnLanguageLoaded().Clear();
    TextLoadedEvent().Clear();
}

// One switch of language can call the listener twice: when the language is ready, perhaps with the
// previous table still in place, and again when the new table is accepted. Both calls should
// therefore read the texts afresh.
void LocalizationManager::AddTextListener(const engine::Action<Language>& listener) {
    OnLanguageLoaded += listener;
    OnTextLoaded += listener;
}

void LocalizationManager::RemoveTextListener(const engine::Action<Language>& listener) {
    OnLanguageLoaded -= listener;
    OnTextLoaded -= listener;
}

const std::shared_ptr<LocalizationText>& LocalizationManager::localization_text() { return Texts().table; }

void LocalizationManager::set_localization_text(std::shared_ptr<LocalizationText> table) {
    Texts().table = std::move(table);
}

Language LocalizationManager::loaded_text_lang() { return Texts().table ? Texts().table->loaded_lang : Language::None; }

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    // With a table present, the default is handled by the table's own lookup.
    if (const auto& table = Texts().table) return (*table)(key, defValue);
    // With text tables turned off, having no table is normal, so the default is returned without
    // an error.
    if (QLMSettings::Settings().locale_text_format != TextFormat::none)
        engine::Debug::LogError(Prefixed("You try to get the string [" + key + earlyTryMessage));
    return defValue;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: return ".json";
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: return ".xml";
        default: return "";
    }
}

void LocalizationManager::InitLanguageText(Language lang) {
    const QLMSettingsData& settings = QLMSettings::Settings();
    if (settings.locale_text_format == TextFormat::none) return;
    // This also ends a fallback early: if the main language's table is already the accepted one,
    // it stays and nothing is loaded.
    if (Texts().table && Texts().table->loaded_lang == lang) return;
    auto loadable = std::make_shared<LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                       &LocalizationManager::ResultLoadTextHandler, lang);
    loadable->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    const Language current = GetLanguage();
    const Language main = Languages::GetMainLanguage();
    // Suppose the main language is English. If Russian was requested and the game has since moved
    // to German, the Russian table is dropped. If Russian is still current but its table failed,
    // `fallback_for` is Russian and the English table is accepted.
    const bool wanted = lang == current || (lang == main && Texts().fallback_for == current);
    if (!wanted) {
        engine::Debug::LogWarning(Prefixed("Text file for " + LanguageName(lang) + " is dropped, the language is " +
                                           LanguageName(current) + " now"));
        return;
    }
    if (successfully && result) {
        // Parsing leaves this at None. After a fallback it holds the main language, not the
        // current one, so a later request for the current language loads again.
        result->loaded_lang = lang;
        // Stored before the event, so that listeners calling GetString read the new table.
        Texts().table = std::move(result);
        TextLoadedEvent().Invoke(lang);
        return;
    }
    engine::Debug::LogWarning(Prefixed("Text file for " + LanguageName(lang) + " not found !"));
    // A failure of the main language's own table ends here, which prevents an endless chain of
    // requests.
    if (lang != main) {
        // Set before the request, because the handler needs it to recognize the main language's
        // table when it arrives.
        Texts().fallback_for = lang;
        InitLanguageText(main);
    }
}

}  // namespace QLM
