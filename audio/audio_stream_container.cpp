/*
 * Keeps one group of sounds: its saved volume and mute, its host object and the list of its
 * wrappers. Group changes walk the list and write straight to the sources, combining the group's
 * value with what each wrapper keeps for itself. New sounds reuse an idle pooled wrapper before
 * the pool grows. Stops and lookups by name also raise events, so subscribers outside the list can
 * take part.
 */
#include "audio/audio_stream_container.h"

#include <algorithm>
#include <charconv>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream.h"
#include "engine/audio/audio_source.h"
#include "engine/data/prefs.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

namespace {

// A float as the log shows it: the shortest text that reads back the same ("0", "0.5").
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, const std::string& name)
    : stream_type_name_(name), group_settings_(settings), solo_playing_(settings.isSoloGroup) {
    // A group with nothing saved starts at volume 1 and unmuted.
    volume_ = engine::Prefs::GetFloat(settings_volume_pref + name, 1);
    mute_ = engine::Prefs::GetInt(settings_muted_pref + name, 0) == 1;
    SourceParent();
}

engine::GameObject* AudioStreamContainer::SourceParent() {
    // The host is meant to live for the whole run; one that was destroyed anyway is made again.
    if (!src_parent_) {
        engine::GameObject* host = engine::GameObject::Create("[" + stream_type_name_ + "] AudioSources");
        engine::Object::DontDestroyOnLoad(host);
        src_parent_ = host;
    }
    return src_parent_.Get();
}

// ---- group state ----

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) {
        engine::Prefs::SetFloat(settings_volume_pref + stream_type_name_, value);
        NextFrameCall::SavePrefs();
    }
    // A multiplier of 0.5 and a value of 0.8 give the group 0.4; a wrapper with own volume 0.5
    // then plays at 0.2.
    const float group = group_settings_.volume_multiplier * value;
    for (const auto& w : elements_)
        if (engine::AudioSource* src = w->src()) src->SetVolume(group * w->volume_self());
    if (on_group_volume_changed_.HasSubscribers()) on_group_volume_changed_.Raise(GuardPrefix(), group);
    volume_ = value;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute_ = param;
    if (save_prefs) {
        engine::Prefs::SetInt(settings_muted_pref + stream_type_name_, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Wrappers muted on their own are skipped, so lifting the group's mute does not make them
    // sound.
    for (const auto& w : elements_)
        if (engine::AudioSource* src = w->src(); src && !w->mute_self()) src->SetMute(param);
    group_muted_.Invoke(param);
}

void AudioStreamContainer::SetHandleTimeScale(bool value) {
    handle_time_scale_ = value;
    for (const auto& w : elements_)
        if (engine::AudioSource* src = w->src()) src->SetPitch(w->pitch_self());
}

// ---- sounds of the group ----

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    AudioControllerBase::LogMessage("StopSound " + snd_name + " with fade " + FloatText(fade_duration));
    int count = 0;
    auto snapshot = elements_;  // a stopped custom source leaves the list
    for (const auto& w : snapshot) {
        // The whole sequence is searched, so a sequence is stopped even when the named clip is not
        // the one playing.
        if (!w->IsPlayingClip(snd_name, true)) continue;
        w->Stop(fade_duration);
        ++count;
    }
    on_stop_sound_.Raise(GuardPrefix(), snd_name, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    int count = static_cast<int>(elements_.size());
    // Stop can call UnbindStream, which erases from elements_ and would break a walk over the list
    // itself.
    auto snapshot = elements_;
    for (const auto& w : snapshot) w->Stop(fade_duration);
    on_stop_sound_.Raise(GuardPrefix(), std::string(), count);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    if (snd_name.empty()) return false;
    for (const auto& w : elements_)
        if (w->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    int counter = 0;
    // No wrapper matched, so subscribers are asked; they answer by raising the counter.
    on_sound_playing_request_.Raise(GuardPrefix(), snd_name, counter);
    return counter > 0;
}

// ---- the pool ----

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    // Fetched first, since a destroyed host is made again here; wrappers of the old one then no
    // longer match.
    engine::GameObject* host = SourceParent();
    for (const auto& w : elements_)
        if (w->IsAttachedTo(host) && !w->playing()) return w;
    AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name_);
    // Create also binds the new wrapper, so a later call can find it once it is idle.
    return AudioStream::Create(host->AddComponent<engine::AudioSource>(), this);
}

void AudioStreamContainer::BindStream(const std::shared_ptr<AudioStream>& stream) { elements_.push_back(stream); }

void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
    // This may drop the last owner of the wrapper, which is why AudioStream::Stop holds itself
    // alive across the call.
    std::erase_if(elements_, [stream](const std::shared_ptr<AudioStream>& w) { return w.get() == stream; });
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) {
    if (snd_name.empty()) return {};
    for (const auto& w : elements_)
        if (w->IsPlayingClip(snd_name, true)) return PlayingSound(w);
    return {};
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing_) return;
    int counter = static_cast<int>(elements_.size());
    auto snapshot = elements_;
    for (const auto& w : snapshot) {
        // A sound with a live completion listener plays on beside the new one; with four wrappers
        // and one such sound the event gets 3.
        if (w->HasCompleteListener()) {
            --counter;
            AudioControllerBase::LogMessage(
                "[" + stream_type_name_ + "] Sound " + w->GetClipName() +
                    " cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                true);
            continue;
        }
        // A duration of 0 takes the path without a fade, so the sound has stopped before the loop
        // goes on.
        w->Stop(0);
    }
    on_stop_sound_.Raise(GuardPrefix(), std::string(), counter);
}

}  // namespace QLM
