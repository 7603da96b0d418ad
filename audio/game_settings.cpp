/*
 * Passes the older calls on to the group containers, AudioControllerBase, Vibration and
 * LocalizationManager, and keeps no state of its own. Volume writes go to one group and are saved
 * with it; for a missing group the volume reads 0, and writes and subscriptions are ignored. The
 * sound switch is read from the FX group alone but written to every group.
 */
#include "audio/game_settings.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_handler_extensions.h"
#include "audio/vibration.h"
#include "localization/localization_manager.h"

namespace QLM {

namespace {

// The event constants carry plain indices, 0 and 2, which have to stay equal to StreamGroup::FX
// and StreamGroup::MUSIC for this cast to reach the right group.
AudioStreamContainer* Group(int index) { return AudioHandlerExtensions::Container(static_cast<StreamGroup>(index)); }

float VolumeOf(StreamGroup group) {
    AudioStreamContainer* g = AudioHandlerExtensions::Container(group);
    return g ? g->Volume() : 0.0f;
}

void SetVolumeOf(StreamGroup group, float value) {
    if (AudioStreamContainer* g = AudioHandlerExtensions::Container(group)) g->SetVolume(value, true);
}

}  // namespace

// The event object holds only an index, so the group is looked up at each subscription and the
// handler lives in that group's own event.
const GameSettings::VolumeEvent& GameSettings::VolumeEvent::operator+=(const engine::Action<float>& handler) const {
    if (AudioStreamContainer* g = Group(group)) g->OnGroupVolumeChanged() += handler;
    return *this;
}

const GameSettings::VolumeEvent& GameSettings::VolumeEvent::operator-=(const engine::Action<float>& handler) const {
    if (AudioStreamContainer* g = Group(group)) g->OnGroupVolumeChanged() -= handler;
    return *this;
}

const GameSettings::VibroEvent& GameSettings::VibroEvent::operator+=(const engine::Action<bool>& handler) const {
    Vibration::OnVibroEnabled() += handler;
    return *this;
}

const GameSettings::VibroEvent& GameSettings::VibroEvent::operator-=(const engine::Action<bool>& handler) const {
    Vibration::OnVibroEnabled() -= handler;
    return *this;
}

bool GameSettings::IsSoundsEnabled() {
    AudioStreamContainer* fx = AudioHandlerExtensions::Container(StreamGroup::FX);
    // A missing FX group counts as sounds off.
    return fx && !fx->IsMuted();
}

// The argument is inverted: EnableSounds(false) becomes MuteAllStreams(true, true).
void GameSettings::EnableSounds(bool value) { AudioControllerBase::MuteAllStreams(!value, true); }

float GameSettings::GetSoundsVol() { return VolumeOf(StreamGroup::FX); }
void GameSettings::SetSoundsVol(float value) { SetVolumeOf(StreamGroup::FX, value); }
float GameSettings::GetMusicVol() { return VolumeOf(StreamGroup::MUSIC); }
void GameSettings::SetMusicVol(float value) { SetVolumeOf(StreamGroup::MUSIC, value); }

bool GameSettings::IsVibroEnabled() { return Vibration::IsEnabled(); }
void GameSettings::EnableVibro(bool value) { Vibration::SetEnabled(value, true); }

int GameSettings::GetCurrentLang() { return static_cast<int>(LocalizationManager::GetLanguage()); }

}  // namespace QLM
