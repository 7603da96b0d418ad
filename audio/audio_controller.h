#pragma once
// The game's sound entry: one call plays a sound by clip name in a group and gives back the handle
// whose value as a number is the seconds the sound has left. Group access is by StreamGroup; a
// group the settings do not define logs an error and the call does nothing.
#include <string>
#include <vector>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "engine/audio/audio_source.h"

namespace QLM {

class AudioController : public AudioControllerBase {
public:
    using Callback = engine::Action<>;
    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::StopSound;

    // ---- playing ----
    static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(engine::AudioClip* clip, StreamGroup group = StreamGroup::FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(const std::vector<engine::AudioClip*>& clips, StreamGroup group,
                                  const std::vector<float>& intervals, float volume_override = 1, bool loop = false);
    // With `interval` > 0, that pause comes before every clip.
    static PlayingSound PlaySound(const std::vector<std::string>& names, StreamGroup group = StreamGroup::FX,
                                  float interval = 0, float volume_override = 1, bool loop = false);

    // Older forms on a caller's own source; they give the handle's value.
    static float PlaySound(engine::AudioClip* clip, engine::AudioSource* custom_src, StreamGroup group,
                           float volume_override = 1, bool loop = false, float pitch = 1,
                           const Callback& on_complete = {});
    static float PlaySound(const std::string& snd_name, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                           float pitch = 1, const Callback& on_complete = {});
    static float PlaySound(const std::vector<engine::AudioClip*>& clips, engine::AudioSource* custom_src,
                           StreamGroup group, const std::vector<float>& intervals, float volume_override, bool loop,
                           float pitch, const Callback& on_complete);
    static float PlaySound(const std::vector<std::string>& names, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, const Callback& on_complete = {});

    // ---- one group ----
    static AudioStreamContainer* GetGroup(StreamGroup group);
    static int StopSound(const std::string& snd_name, StreamGroup group);
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    // Older form: the music group's mute, saved.
    static void EnableMusic(bool value);
    static float GetGroupVolume(StreamGroup group);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    // Not saved.
    static void SetStreamsVolume(StreamGroup group, float volume);
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    // Older form: the music or the sound groups, not saved.
    static void SetStreamsVolume(float volume, bool is_music);
};

}  // namespace QLM
