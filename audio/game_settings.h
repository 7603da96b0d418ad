#pragma once
// The older static facade over the player's switches, kept for the callers that still use it
// (the HUD's sound button). Its sound and music switches are the same: every group, saved.
#include "audio/group_event.h"
#include "engine/core/action.h"
#include "framework/settings/language.h"

namespace QLM {

class GameSettings {
public:
    // A group's volume reports: subscribing reaches the group's OnGroupVolumeChanged.
    struct VolumeEvent {
        int group;
        const VolumeEvent& operator+=(const engine::Action<float>& handler) const;
        const VolumeEvent& operator-=(const engine::Action<float>& handler) const;
    };
    // Vibration's OnVibroEnabled.
    struct VibroEvent {
        const VibroEvent& operator+=(const engine::Action<bool>& handler) const;
        const VibroEvent& operator-=(const engine::Action<bool>& handler) const;
    };
    // Accepts subscribers and never raises.
    struct SilentEvent {
        const SilentEvent& operator+=(const engine::Action<bool>&) const { return *this; }
        const SilentEvent& operator-=(const engine::Action<bool>&) const { return *this; }
    };

    // ---- sound ----
    // The FX group is not muted.
    static bool IsSoundsEnabled();
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    // Every group muted or unmuted, and saved.
    static void EnableSounds(bool value);
    static void EnableMusic(bool value) { EnableSounds(value); }
    static float GetSoundsVol();
    static void SetSoundsVol(float value);
    static float GetMusicVol();
    static void SetMusicVol(float value);

    // ---- vibration ----
    static bool IsVibroEnabled();
    static void EnableVibro(bool value);

    // ---- language ----
    // The number of the current language.
    static int GetCurrentLang();
    static void SetCurrentLang(Language /*language*/) {}

    static constexpr VolumeEvent OnSoundsVolumeChanged{0};
    static constexpr VolumeEvent OnMusicVolumeChanged{2};
    static constexpr VibroEvent OnVibroEnabled{};
    static constexpr SilentEvent OnSoundsEnabled{};
    static constexpr SilentEvent OnMusicEnabled{};
};

}  // namespace QLM
