#pragma once
// The rate-me dialogue's core: a static service, set up on first use, that asks the player to rate
// the application in their language with a spoken line. It keeps the player's earlier answers in
// the preference store, decides whether an unforced request may show the dialogue, shows it as the
// content of a scene of its own (the caller switches there) or as its own panel over the current
// scene, answers the dialogue's star, rate and close controls, opens the application's store page
// on a positive answer and tells its listener (the rate-me offer) when the dialogue has closed.
// Main thread only.
//
// Resources under "RateMeModuleRes/": the text "RateMeText", one `<language>:<text>` entry a line
// (a language member's name or number, everything after the first ':' the text); the voice clips
// named "rateme_<language>[_…]"; the panel template "RateMeCanvas".
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "framework/services/event_property.h"
#include "framework/settings/language.h"

namespace RateMePlugin {

using QLM::Language;

class RateMeModule {
    static QLM::SafeEvent<bool>& CloseDialogueEvent();
    static void SetUp();

public:
    enum class DialogState { Hided = 0, ShowOnScene = 1, ShowPrefab = 2 };

    struct LocalisedData {
        engine::Ref<engine::AudioClip> audio;
        std::string txt;
        // "[audio = <clip name or null>], [txt = <text>]"
        std::string ToString() const;
    };
    using Table = std::map<Language, LocalisedData>;

    static constexpr const char* closed_var = "RateMeModule:closed";
    static constexpr const char* negative_var = "RateMeModule:negative";
    static constexpr const char* positive_var = "RateMeModule:positive";
    static constexpr int negative_limit = 2;
    static constexpr int closed_limit = 3;
    static constexpr const char* clip_prefix = "rateme";
    static constexpr const char* kResourceFolder = "RateMeModuleRes";
    static constexpr const char* kTextResource = "RateMeModuleRes/RateMeText";
    static constexpr const char* kPanelTemplate = "RateMeModuleRes/RateMeCanvas";
    static constexpr float kDefaultInterval = 60;
    static constexpr float kDelayedRateSeconds = 1;

    // ---- showing ----
    // Shows (`show`) or hides the dialogue; `forse` skips the show rules; `load_scene` means the
    // dialogue is the content of its own scene, else the module's panel lies over the current
    // scene. False when nothing was done: off mobile platforms and the editor, and for an unforced
    // show the rules refuse.
    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    // Raised with the verdict when the dialogue closes through its rate or close control.
    static constexpr QLM::EventProperty<bool> OnCloseDialogue{&CloseDialogueEvent, &SetUp};

    // ---- rules ----
    // Never rated positively, at most one negative rating, at most two closes.
    static bool IsValidEvaluation();
    // Online, past the pause, and IsValidEvaluation.
    static bool CanShow(float time);
    static bool IsVisible();
    static bool IsOnline();
    // Obsolete: the same as SetIntervalNotScene.
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay);

    // ---- language ----
    // The player's language when it has an entry; Ukrainian and Belarusian fall back on Russian;
    // then English.
    static Language GetLang();
    // Empty when even English has no entry.
    static std::string GetLocalisedText();
    // The language's clip, else English's; none when neither has one.
    static engine::AudioClip* GetLocalisedAudio();
    // Starts (true) or stops the spoken line, in the VOICE group.
    static void PlaySound(bool play);

    // ---- the verdict of the last star touched ----
    static bool positive();
    static void set_positive(bool value);

    // ---- the controls' handlers (subscribed on first use) ----
    static void OnStarClicked(bool positive, float x);
    static void OnRateClicked();
    static void OnClosed();
    static void Unsubscribe();
    // Does nothing.
    static void InitializeAudio() {}

    // ---- state, for the developer window and tests ----
    static DialogState is_shown();
    static int closed_val();
    static int negative_val();
    static int positive_val();
    static float last_time();
    static const Table& localised_data();

    // ---- the resources' formats ----
    // Lines end with CR LF, CR or LF; a line whose ':' is missing or first, or whose language is
    // not a member, is left out; a later line for a language replaces its text.
    static void ParseText(std::string_view text, Table& table);
    // Whether the clip name is "rateme_<language member>" (further '_' parts allowed).
    static bool ParseClipName(const std::string& name, Language& language);
    // A member's exact name, or the number of a declared member.
    static bool ParseLanguage(std::string_view name, Language& language);

    // Forgets the state and the subscriptions; the next use sets up afresh (tests).
    static void Reset();
};

}  // namespace RateMePlugin
