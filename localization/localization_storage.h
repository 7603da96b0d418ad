#pragma once
// The sound store of localization: the clips of the current language and the language-independent
// clips, each by lower-case name. Subclasses decide where the clips come from.
#include <string>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "framework/services/safe_event.h"
#include "framework/settings/language.h"

namespace QLM {

class LocalizationStorage {
public:
    using SoundMap = std::unordered_map<std::string, engine::Ref<engine::AudioClip>>;

    static constexpr const char* log_prefix = "LocalizationManager: ";

    // Raised whenever a language becomes ready.
    static SafeEvent<Language>& OnLanguageLoaded();

    virtual ~LocalizationStorage() = default;

    // Makes the detected language ready, or the given one.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    // The ready language; before the first one, the detected language without the availability test.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const;
    virtual bool TryGetSoundLang(const std::string& name, engine::AudioClip*& clip) const;
    // Found, with no clip, while the language-independent store is empty.
    virtual bool TryGetSoundNonLang(const std::string& name, engine::AudioClip*& clip) const;

    // Adds the clip under its lower-case name; a name already there is logged and the first clip stays.
    void AddSound(engine::AudioClip* clip, SoundMap& dictionary);
    // The language is ready: its texts are requested, the choice saved when asked, and the event raised.
    void SetReadyLanguage(Language lang, bool save);

    SoundMap& language_sounds() { return language_sounds_; }
    SoundMap& nonlanguage_sounds() { return nonlanguage_sounds_; }

protected:
    SoundMap language_sounds_;
    SoundMap nonlanguage_sounds_;
    Language loaded_lang_ = Language::None;
};

}  // namespace QLM
