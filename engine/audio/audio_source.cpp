/*
 * Holds the play state of one source and mirrors it to a mixer voice. Changes go out through
 * PushToMixer, which gets the voice at the first play, and PullFromMixer brings the position and
 * the end of a play back. Two counters keep the sides in step: one numbers the plays, the other
 * the seeks, and an answer from the mixer counts only when its number matches the source's own.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"

namespace engine {

AudioSource::~AudioSource() {
    // PushToMixer makes the voice and the registration together, so they go together too; the
    // audio system's list holds plain pointers and must not keep one to a destroyed source.
    if (voice_) {
        AudioSystem::Mixer().RemoveVoice(voice_);
        AudioSystem::Unregister(this);
    }
}

void AudioSource::Reflect(FieldVisitor& f) {
    // The visitor gets the fields themselves, so a value it writes skips the clamps and pushes of
    // the setters; a source with a voice hands it on at the next frame's push.
    f("clip", clip_);
    f("volume", volume_);
    f("pitch", pitch_);
    f("loop", loop_);
    f("mute", mute_);
    f("playOnAwake", play_on_awake_);
    f("ignoreListenerPause", ignore_listener_pause_);
    f("ignoreListenerVolume", ignore_listener_volume_);
    f("outputAudioMixerGroup", output_group_);
}

void AudioSource::OnEnable() {
    if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // A paused source still counts as playing and is stopped too. One that is not playing is left
    // alone, so a time set for its next Play survives.
    if (playing_) Stop();
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip it already has changes nothing, so a running play goes on.
    if (clip == clip_.Get()) return;
    clip_ = clip;
    playing_ = paused_ = false;
    Seek(0);
    position_set_ = false;
    PushToMixer();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) PushToMixer();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
    if (voice_) PushToMixer();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) PushToMixer();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) PushToMixer();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignore_listener_pause_ = ignore;
    if (voice_) PushToMixer();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    ignore_listener_volume_ = ignore;
    if (voice_) PushToMixer();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("AudioSource [" + GetGameObject()->Name() + "]: cannot play a disabled audio source");
        return;
    }
    if (!clip_) return;  // nothing to play: an empty source stays silent, and that is no error
    // A time set beforehand serves one play: after SetTime(2) the first Play starts at 2 seconds
    // and a second one at 0.
    if (!position_set_) Seek(0);
    position_set_ = false;
    playing_ = true;
    paused_ = false;
    // A new number even when restarting a running play, so that the end of the previous play
    // cannot stop this one.
    ++play_serial_;
    ++seek_serial_;  // the play starts where the source stands now
    PushToMixer();
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    Seek(0);
    position_set_ = false;
    if (voice_) PushToMixer();
}

void AudioSource::Pause() {
    // Pausing needs a running play, so a paused source is always a playing one as well, and
    // UnPause can rely on that.
    if (!playing_ || paused_) return;
    paused_ = true;
    PushToMixer();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    PushToMixer();
}

bool AudioSource::Running() const {
    return playing_ && !paused_ && !(AudioListener::Pause() && !ignore_listener_pause_);
}

bool AudioSource::IsPlaying() const { return Running(); }

float AudioSource::Time() const {
    AudioClip* c = clip_.Get();
    // Measured in the clip's own time, whatever the pitch: frame 22050 of a 44100 Hz clip is 0.5
    // seconds.
    return c ? static_cast<float>(position_ / c->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    AudioClip* c = clip_.Get();
    if (!c) return;
    // Rounding down rather than toward zero turns a slightly negative time into sample -1, which
    // is reported below instead of passing as 0.
    SetTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * c->Frequency())));
}

int AudioSource::TimeSamples() const { return static_cast<int>(std::floor(position_)); }

void AudioSource::SetTimeSamples(int samples) {
    AudioClip* c = clip_.Get();
    if (!c) return;
    // The lower bound of 1 lets position 0 pass without a warning on a clip with no samples.
    if (samples < 0 || samples >= std::max(1, c->Samples())) {
        Debug::LogWarning("AudioSource [" + GetGameObject()->Name() + "]: position " + std::to_string(samples) +
                          " is outside the clip '" + c->Name() + "'");
        samples = std::clamp(samples, 0, std::max(0, c->Samples() - 1));
    }
    Seek(samples);
    position_set_ = true;
    if (voice_) PushToMixer();
}

void AudioSource::Seek(double frames) {
    position_ = frames;
    // The new serial makes the voice take the position at the next push, and makes PullFromMixer
    // ignore positions counted from an earlier seek.
    ++seek_serial_;
}

void AudioSource::PushToMixer() {
    AudioClip* c = clip_.Get();
    if (!voice_) {
        // Setters and Stop may come here before any play; the first Play then sends all the
        // settings at once.
        if (!playing_) return;  // a source that never played needs no voice
        voice_ = AudioSystem::Mixer().AddVoice();
        AudioSystem::Register(this);
    }
    VoiceParams p;
    p.clip = c ? c->Data() : nullptr;
    p.gain = mute_ ? 0.0f : volume_ * (ignore_listener_volume_ ? 1.0f : AudioListener::Volume());
    p.pitch = pitch_;
    p.loop = loop_;
    p.running = Running();
    p.seek_serial = seek_serial_;
    // Sent with every push, but the voice uses it only when the seek serial has changed.
    p.seek_frames = position_;
    p.play_serial = play_serial_;
    AudioSystem::Mixer().SetVoice(voice_, p);
}

void AudioSource::PullFromMixer() {
    if (!voice_ || !playing_) return;
    VoiceStatus s = AudioSystem::Mixer().GetVoice(voice_);
    if (s.finished_play == play_serial_) {
        // The clip ran to its end: stopped, back at the start.
        playing_ = paused_ = false;
        position_ = 0;
        position_set_ = false;
        return;
    }
    // A position reported under an older seek would undo the newer one, so it is dropped.
    if (s.seek_serial == seek_serial_) position_ = s.position;
}

}  // namespace engine
