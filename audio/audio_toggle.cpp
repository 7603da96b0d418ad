/*
 * Turns a toggle's position into a mute or vibration state and back. SetValues reads the current
 * state and shows it; OnValueChanged carries a change of the toggle the other way. Both choose
 * their target by ToggleType, so a new kind of switch needs a branch in each. The active flag
 * joins the two: it is false while SetValues moves the toggle, which keeps that move from being
 * written back as a change.
 */
#include "audio/audio_toggle.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "framework/settings/audio_group_settings.h"

namespace QLM {

namespace {

// The group a group switch stands for; -1 for the others.
int GroupOf(AudioToggle::Toggles type) {
    switch (type) {
        case AudioToggle::Toggles::FX: return AudioGroupSettings::FX;
        case AudioToggle::Toggles::Music: return AudioGroupSettings::MUSIC;
        case AudioToggle::Toggles::Voice: return AudioGroupSettings::VOICE;
        default: return -1;
    }
}

}  // namespace

void AudioToggle::Reflect(engine::FieldVisitor& f) {
    ToggleButton::Reflect(f);
    f("ToggleType", ToggleType);
    f("active", active);
}

void AudioToggle::Awake() {
    // Returning before ToggleButton::Awake leaves a hidden toggle without the base set-up.
    if (ToggleType == Toggles::MusicDeprecated) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(engine::Application::Platform())) {
        GetGameObject()->SetActive(false);
        return;
    }
    ToggleButton::Awake();
}

void AudioToggle::SetValues() {
    active = false;
    bool on = false;
    if (ToggleType == Toggles::Sounds) {
        on = AudioControllerBase::IsMuted();
    } else if (ToggleType == Toggles::Vibro) {
        on = !Vibration::IsEnabled();
    } else if (int g = GroupOf(ToggleType); g >= 0) {
        AudioStreamContainer* group = AudioControllerBase::GetGroup(g);
        // With no such group the toggle shows off, as if not muted.
        on = group && group->IsMuted();
    }
    SetToggle(on);
    active = true;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    if (ToggleType == Toggles::Sounds) {
        AudioControllerBase::Mute(param, true);
    } else if (ToggleType == Toggles::Vibro) {
        // Inverted on the way out as in SetValues: turning the toggle on calls SetEnabled(false,
        // true), which stores 0.
        Vibration::SetEnabled(!param, true);
    } else if (int g = GroupOf(ToggleType); g >= 0) {
        if (AudioStreamContainer* group = AudioControllerBase::GetGroup(g)) group->Mute(param, false);
    }
}

}  // namespace QLM
