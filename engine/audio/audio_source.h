#pragma once
// Plays one clip at a time on its object: volume, pitch, loop, mute, play position in seconds and
// in samples. The mixer moves the position on (a device, or the frame clock when headless); a clip
// that ends by itself stops the source and puts its time back to 0.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- what plays ----
    AudioClip* Clip() const { return clip_.Get(); }
    // A new clip stops the source and starts its time at 0.
    void SetClip(AudioClip* clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // -3..3
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
    bool IgnoreListenerPause() const { return ignore_listener_pause_; }
    void SetIgnoreListenerPause(bool ignore);
    bool IgnoreListenerVolume() const { return ignore_listener_volume_; }
    void SetIgnoreListenerVolume(bool ignore);
    // The name of the mixer group the output goes to; empty for none. Group volumes are applied
    // by the audio framework, so the mixer itself only keeps the name.
    const std::string& OutputAudioMixerGroup() const { return output_group_; }
    void SetOutputAudioMixerGroup(const std::string& group) { output_group_ = group; }

    // ---- playing ----
    // From the start, or from the time set since the last play or stop.
    void Play();
    // Back to the start; no longer playing.
    void Stop();
    void Pause();
    void UnPause();
    // Playing now: started, not paused, and not held by the listener pause.
    bool IsPlaying() const;
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // Hands the state to the mixer and reads the position back; the audio system calls it once
    // per frame, and the source itself when it changes.
    void PushToMixer();
    void PullFromMixer();

private:
    bool Running() const;
    void Seek(double frames);

    // serialized
    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool play_on_awake_ = true;
    bool ignore_listener_pause_ = false;
    bool ignore_listener_volume_ = false;
    std::string output_group_;

    // run-time state
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;        // clip frames
    bool position_set_ = false;  // the next Play starts here, not at 0
    unsigned play_serial_ = 0;
    unsigned seek_serial_ = 0;
    int voice_ = 0;  // 0 until the source first plays
};

}  // namespace engine
