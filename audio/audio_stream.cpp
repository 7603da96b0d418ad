/*
 * Drives one audio source through a play, from request to end. Play copies the request onto the
 * source and starts a sequence routine or, for a single sound that needs it, an end monitor; the
 * one that reaches the natural end calls CompleteStream, which goes through Stop and then runs the
 * completion actions. An early Stop does the same teardown but drops those actions. Fades run
 * beside this and change the wrapper's own volume, which the group's multiplier then scales.
 */
#include "audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller_base.h"
#include "audio/audio_handler.h"
#include "audio/audio_sequence_stream.h"
#include "audio/audio_stream_container.h"
#include "audio/wait_for_end_audio.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"
#include "localization/sound_name.h"

namespace QLM {

namespace {

// The last step lands exactly on the target, which Fade needs, since it compares the two floats
// for equality.
float MoveTowards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

// Steps the wrapper's own volume toward the target at a constant rate, one step a frame; the
// callback runs on the step that finds the target reached. Holds the wrapper weakly between steps.
engine::Routine Fade(std::weak_ptr<AudioStream> weak, float duration, float target, AudioStream::Callback callback) {
    float rate = 0;
    // From volume 1 to 0 over 2 s the rate is 0.5 per second, so a 0.1 s frame takes off 0.05.
    // SetSmoothVolume passes only durations above 0; a 0 here would divide by zero.
    if (auto s = weak.lock()) rate = std::fabs(s->volume_self() - target) / duration;
    while (true) {
        auto s = weak.lock();
        if (!s) co_return;
        if (s->volume_self() == target) {
            s.reset();
            callback();
            co_return;
        }
        engine::AudioSource* src = s->src();
        // A sound that plays through the listener pause also fades in unscaled time, so its fade
        // goes on at a time scale of 0.
        float dt = src && src->IgnoreListenerPause() ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        s->SetVolume(MoveTowards(s->volume_self(), target, rate * dt));
        // Held across the suspension, this pointer would keep the wrapper alive for as long as the
        // fade runs.
        s.reset();
        co_await engine::NextFrame();
    }
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Create(engine::AudioSource* source, AudioStreamContainer* container) {
    std::shared_ptr<AudioStream> stream(new AudioStream(source, container));
    container->BindStream(stream);
    return stream;
}

AudioStream::AudioStream(engine::AudioSource* source, AudioStreamContainer* container)
    : src_(source), container_(container) {
    if (source) source->SetPlayOnAwake(false);
}

bool AudioStream::IsPooled() const {
    engine::AudioSource* s = src();
    return s && container_->SourceParent() == s->GetGameObject();
}

// ---- playing ----

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly) {
    engine::AudioSource* s = src();
    if (!s) {
        LogClip("Play is called on null AudioSource", true);
        return PlayingSound::Empty;
    }
    // A fade left from an earlier sound of this source would otherwise stop the new one.
    KillSmoothVolume();
    // Actions and listeners of an earlier play must not fire for this one; the new serial
    // separates its handles from the older ones.
    on_complete_ = handler.complete_action;
    on_stop_.Clear();
    ++play_serial_;

    // Set before SetPitch, which reads this flag back from the source to decide on time scaling.
    s->SetIgnoreListenerPause(handler.ignore_pause);
    s->SetOutputAudioMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    s->SetMute(container_->IsMuted());
    mute_self_ = false;
    playing_ = true;
    paused_ = false;
    SetVolume(handler.volume);

    if (firstOnly) {
        engine::AudioClip* clip = handler.audio_clips.empty() ? nullptr : handler.audio_clips.front().Get();
        s->SetLoop(handler.loop);
        s->SetClip(clip);
        bool offset = clip && handler.start_time > 0 && clip->Length() > 0;
        // A start past the end wraps round: 7 s into a 5 s clip starts at 2 s. The length check
        // keeps fmod from dividing by 0.
        if (clip) s->SetTime(offset ? std::fmod(handler.start_time, clip->Length()) : 0.0f);
        s->Play();
        // A looping sound has no natural end to watch for, and a caller that stops the sound
        // itself, such as AudioPlayBehaviour, turns the monitor off.
        if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        s->SetLoop(false);
        s->SetTime(0);
        sequence_playing_ = std::make_shared<AudioSequenceStream>(shared_from_this(), handler);
        if (QLMSettings::Settings().audio_controller_debug)
            AudioControllerBase::LogMessage("Playing sequence " +
                                            Utils::ConvertToString(sequence_playing_->ClipNames()));
        auto sequence = sequence_playing_;  // the first step may already end the sound
        sequence_routine_ = CoroutineHandler::Start(std::static_pointer_cast<engine::Enumerator>(sequence), false);
    }
    return PlayingSound(shared_from_this());
}

void AudioStream::Stop() {
    if (!playing_) return;
    auto keep = shared_from_this();  // a custom source's wrapper may lose its last owner below
    KillSmoothVolume();
    if (sequence_playing_) {
        CoroutineHandler::Stop(sequence_routine_);
        sequence_playing_.reset();
        sequence_routine_ = {};
    }
    // A wrapper whose source is gone does not count as pooled, so it leaves the group here too.
    if (!IsPooled()) container_->UnbindStream(this);
    KillSoundStopMonitor();
    playing_ = false;
    paused_ = false;
    if (engine::AudioSource* s = src()) {
        LogClip("Stopped");
        s->Stop();
        s->SetClip(nullptr);
        // An idle source keeps no loop flag: the next fade on it is clamped like any other.
        s->SetLoop(false);
    } else {
        LogClip("Stop is called on null AudioSource");
    }
    on_complete_.clear();
    // Comes last, so listeners find the wrapper idle and its source emptied.
    on_stop_.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
    engine::AudioSource* s = src();
    if (!s) {
        Stop();
        return;
    }
    // A fade of 3 s with 1 s left is cut to 1 s, so the volume comes down before the clip runs
    // out. A looping source has no such limit.
    if (!s->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    // The callback holds the wrapper weakly, so a pending fade does not keep it alive. A duration
    // of 0 stops the sound inside this call.
    SetSmoothVolume(fade_duration, 0, Callback([weak = weak_from_this()] {
                        if (auto w = weak.lock()) w->Stop();
                    }));
}

void AudioStream::CompleteStream() {
    if (!playing_) return;
    // Copied first, because Stop clears on_complete_ and an action may start a new play that
    // replaces it.
    auto actions = on_complete_;
    LogClip("Completed");
    Stop();  // OnStop listeners run before the completion actions
    for (const Callback& action : actions) Utils::TryCall("Audio On Complete", [&] { action(); });
}

// ---- the running sound ----

void AudioStream::SetVolume(float v) {
    // The own volume is stored without the group's factor, so that a group change can be applied
    // to it again: 0.5 under a factor of 0.8 reaches the source as 0.4.
    volume_self_ = v;
    if (engine::AudioSource* s = src()) s->SetVolume(container_->VolumeMultiplierForStreams() * v);
}

void AudioStream::SetPitch(float p) {
    pitch_self_ = p;
    engine::AudioSource* s = src();
    if (!s) return;
    // With scaling on, pitch 1.2 at time scale 0.5 plays at 0.6; a sound that ignores the listener
    // pause keeps its own pitch.
    bool scaled = container_->HandleTimeScale() && !s->IgnoreListenerPause();
    s->SetPitch(scaled ? p * engine::Time::TimeScale() : p);
}

void AudioStream::SetLoops(int n) {
    engine::AudioSource* s = src();
    if (sequence_playing_) {
        if (s) s->SetLoop(false);
        // The routine reads this at the end of a pass, so 1 makes the current pass the last and a
        // negative count goes on until the sound is stopped.
        sequence_playing_->repeats = n;
        return;
    }
    if (n >= 0) {
        if (s) s->SetLoop(false);
        if (n > 1) {
            LogClip(
                "Set repetitions not supported for started single play. Try set number of repetitions before Start "
                "playback.",
                true);
            return;
        }
        // A sound that was looping has no monitor yet, so without this its end would go unnoticed.
        StartSoundStopMonitor();
        return;
    }
    if (s) s->SetLoop(true);
    KillSoundStopMonitor();  // a looping sound never ends by itself
}

void AudioStream::SetOutputMixerGroup(const std::string& group) {
    if (engine::AudioSource* s = src()) s->SetOutputAudioMixerGroup(group);
}

// The new fade replaces the running one, whose callback then never runs. A duration of 0 or less
// sets the volume and calls back before returning.
void AudioStream::SetSmoothVolume(float duration, float target, Callback callback) {
    KillSmoothVolume();
    if (duration > 0) {
        smooth_volume_change_action_ = CoroutineHandler::Start(
            SmoothChangeVolume(duration, std::clamp(target, 0.0f, 1.0f), std::move(callback)), false);
        return;
    }
    SetVolume(target);
    callback();
    smooth_volume_change_action_ = {};
}

engine::Routine AudioStream::SmoothChangeVolume(float duration, float target, Callback callback) {
    // The handle is cleared before the callback, which may start the next fade.
    return Fade(weak_from_this(), duration, target, Callback([weak = weak_from_this(), callback = std::move(callback)] {
                    if (auto s = weak.lock()) s->smooth_volume_change_action_ = {};
                    callback();
                }));
}

void AudioStream::KillSmoothVolume() {
    CoroutineHandler::Stop(smooth_volume_change_action_);
    smooth_volume_change_action_ = {};
}

void AudioStream::StartSoundStopMonitor() {
    if (sound_stop_monitor_.IsRunning()) return;
    std::weak_ptr<AudioStream> weak = weak_from_this();
    sound_stop_monitor_ =
        CoroutineHandler::Start(engine::Nested(std::make_shared<WaitForEndAudio>(shared_from_this())), Callback([weak] {
                                    if (auto s = weak.lock()) s->CompleteStream();
                                }),
                                false, false);
}

void AudioStream::KillSoundStopMonitor() {
    CoroutineHandler::Stop(sound_stop_monitor_);
    sound_stop_monitor_ = {};
}

void AudioStream::AddCompleteAction(const Callback& action) {
    if (!action.IsEmpty()) on_complete_.push_back(action);
}

// ---- reading ----

float AudioStream::GetTimeLeft() const {
    if (!playing_) return 0.1f;
    if (sequence_playing_) return sequence_playing_->length;
    engine::AudioSource* s = src();
    engine::AudioClip* clip = s ? s->Clip() : nullptr;
    if (!clip) return 0.1f;
    // The clip's remaining seconds at the sound's own speed (a pitch of 0 counts as 1).
    float position = s->Time();
    // Played backwards, what is left is the part before the position: 3 s at pitch -1.5 lasts 2 s.
    if (pitch_self_ < 0) return position / -pitch_self_;
    return (clip->Length() - position) / (pitch_self_ > 0 ? pitch_self_ : 1.0f);
}

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!playing_) return false;
    // Without the wide search only the clip now on the source counts; during a pause between clips
    // that is still the one last played.
    if (searchInWholeSequence && sequence_playing_) {
        for (const auto& clip : sequence_playing_->clips())
            if (engine::AudioClip* c = clip.Get(); c && SameSoundName(c->Name(), clip_name)) return true;
        return false;
    }
    engine::AudioSource* s = src();
    return s && s->Clip() && SameSoundName(s->Clip()->Name(), clip_name);
}

std::string AudioStream::GetClipName() const {
    engine::AudioSource* s = src();
    return s && s->Clip() ? s->Clip()->Name() : std::string();
}

bool AudioStream::IsAttachedTo(const engine::GameObject* obj) const {
    engine::AudioSource* s = src();
    return s && s->GetGameObject() == obj;
}

bool AudioStream::HasCompleteListener() const {
    return std::any_of(on_complete_.begin(), on_complete_.end(),
                       [](const Callback& a) { return static_cast<bool>(a); });
}

void AudioStream::LogClip(const std::string& msg, bool error) const {
    if (!error && !QLMSettings::Settings().audio_controller_debug) return;
    engine::AudioSource* s = src();
    std::string text = "Audio: " + (s ? s->GetGameObject()->Name() : std::string("source is missing")) + " [" +
                       GetClipName() + "] " + msg;
    if (error)
        engine::Debug::LogError(text);
    else
        engine::Debug::Log(text);
}

}  // namespace QLM
