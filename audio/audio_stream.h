#pragma once
// One audio source of a group, wrapped: applies a play request to it, plays one clip or a sequence
// of clips with pauses and passes, watches for the natural end, fades, and tells its listeners
// when the sound stops (OnStop, every time) and when it ends by itself (the completion actions,
// after OnStop). Pooled wrappers live as long as their group; a wrapper of a caller's own source
// leaves the group when its sound stops.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/core/action.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "framework/services/safe_event.h"

namespace QLM {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    using Callback = engine::Action<>;

    // Wraps the source (play-on-awake switched off) and binds the wrapper to the group.
    static std::shared_ptr<AudioStream> Create(engine::AudioSource* source, AudioStreamContainer* container);

    // ---- playing ----
    // A single play of the first clip when `firstOnly`, else a sequence of every clip.
    PlayingSound Play(AudioHandler& handler, bool firstOnly);
    // Stops at once: the fade, the sequence and the end monitor end, the source is emptied, the
    // completion actions are dropped and every OnStop subscriber is called once.
    void Stop();
    // Fades out over the duration (no longer than the time left of a sound that does not loop),
    // then stops.
    void Stop(float fade_duration);
    // The natural end: stops, then calls the completion actions.
    void CompleteStream();

    // ---- the running sound ----
    void SetVolume(float v);
    void SetPitch(float p);
    // On a sequence, its remaining passes; on a single play, n < 0 loops, 0 and 1 play to the end,
    // more is refused with an error.
    void SetLoops(int n);
    void SetOutputMixerGroup(const std::string& group);
    void SetSmoothVolume(float duration, float target, Callback callback);
    engine::Routine SmoothChangeVolume(float duration, float target, Callback callback);
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void AddCompleteAction(const Callback& action);
    SafeEvent<>& OnStop() { return on_stop_; }

    // ---- reading ----
    // 0.1 when idle; a sequence's full length; otherwise (clip length − position) / own pitch.
    float GetTimeLeft() const;
    bool IsSequence() const { return sequence_playing_ != nullptr; }
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    bool IsAttachedTo(const engine::GameObject* obj) const;
    // A completion action whose object still lives.
    bool HasCompleteListener() const;
    // The wrapper exists and so does its source.
    explicit operator bool() const { return src_.Get() != nullptr; }

    engine::AudioSource* src() const { return src_.Get(); }
    AudioStreamContainer* container() const { return container_; }
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    bool mute_self() const { return mute_self_; }
    float volume_self() const { return volume_self_; }
    float pitch_self() const { return pitch_self_; }
    AudioSequenceStream* sequence_playing() const { return sequence_playing_.get(); }
    // Counts the plays of this wrapper; a handle belongs to one of them.
    unsigned play_serial() const { return play_serial_; }

    // "Audio: <source object> [<clip>] <msg>", for errors always, else with the audio debug flag.
    void LogClip(const std::string& msg, bool error = false) const;

private:
    AudioStream(engine::AudioSource* source, AudioStreamContainer* container);
    void KillSmoothVolume();
    bool IsPooled() const;

    engine::Ref<engine::AudioSource> src_;
    AudioStreamContainer* container_;  // groups live for the whole run
    bool playing_ = false;
    bool paused_ = false;
    bool mute_self_ = false;
    float volume_self_ = 1;
    float pitch_self_ = 1;
    std::vector<Callback> on_complete_;
    SafeEvent<> on_stop_;
    std::shared_ptr<AudioSequenceStream> sequence_playing_;
    engine::Coroutine sequence_routine_;
    engine::Coroutine sound_stop_monitor_;
    engine::Coroutine smooth_volume_change_action_;
    unsigned play_serial_ = 0;
};

}  // namespace QLM
