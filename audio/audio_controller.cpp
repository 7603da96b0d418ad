#include "audio/audio_controller.h"

namespace QLM {

namespace {

int Index(StreamGroup group) { return static_cast<int>(group); }

}  // namespace

// ---- playing ----

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override, bool loop) {
    return Play(std::vector<std::string>{snd_name}).Group(Index(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(engine::AudioClip* clip, StreamGroup group, float volume_override, bool loop) {
    return Play(std::vector<engine::AudioClip*>{clip}).Group(Index(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<engine::AudioClip*>& clips, StreamGroup group,
                                        const std::vector<float>& intervals, float volume_override, bool loop) {
    return Play(clips).Group(Index(group)).Volume(volume_override).Loop(loop).Intervals(intervals).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& names, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    AudioHandler handler = Play(names);
    handler.Group(Index(group)).Volume(volume_override).Loop(loop);
    if (interval > 0) handler.AddIntervals(std::vector<float>(names.size(), interval));
    return handler.Start();
}

float AudioController::PlaySound(engine::AudioClip* clip, engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Callback& on_complete) {
    return Play(std::vector<engine::AudioClip*>{clip})
        .Group(Index(group))
        .Volume(volume_override)
        .Loop(loop)
        .Pitch(pitch)
        .OnComplete(on_complete)
        .Start(custom_src);
}

float AudioController::PlaySound(const std::string& snd_name, engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Callback& on_complete) {
    return Play(std::vector<std::string>{snd_name})
        .Group(Index(group))
        .Volume(volume_override)
        .Loop(loop)
        .Pitch(pitch)
        .OnComplete(on_complete)
        .Start(custom_src);
}

float AudioController::PlaySound(const std::vector<engine::AudioClip*>& clips, engine::AudioSource* custom_src,
                                 StreamGroup group, const std::vector<float>& intervals, float volume_override, bool loop,
                                 float pitch, const Callback& on_complete) {
    return Play(clips)
        .Group(Index(group))
        .Volume(volume_override)
        .Loop(loop)
        .Intervals(intervals)
        .Pitch(pitch)
        .OnComplete(on_complete)
        .Start(custom_src);
}

float AudioController::PlaySound(const std::vector<std::string>& names, engine::AudioSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch, const Callback& on_complete) {
    AudioHandler handler = Play(names);
    handler.Group(Index(group)).Volume(volume_override).Loop(loop);
    if (interval > 0) handler.AddIntervals(std::vector<float>(names.size(), interval));
    return handler.Pitch(pitch).OnComplete(on_complete).Start(custom_src);
}

// ---- one group ----

AudioStreamContainer* AudioController::GetGroup(StreamGroup group) { return AudioControllerBase::GetGroup(Index(group)); }

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    return g ? g->StopSound(snd_name, 0) : 0;
}

void AudioController::Release(StreamGroup group) {
    if (AudioStreamContainer* g = GetGroup(group)) g->StopSounds(0);
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    return g && g->IsSoundPlaying(snd_name, false);
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    if (AudioStreamContainer* g = GetGroup(group)) g->Mute(param, save_settings);
}

void AudioController::EnableMusic(bool value) { MuteStreams(StreamGroup::MUSIC, !value, true); }

float AudioController::GetGroupVolume(StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    return g ? g->Volume() : 0.0f;
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    if (AudioStreamContainer* g = GetGroup(group)) g->SetVolume(volume, false);
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music)
        SetMusicVolume(volume, false);
    else
        SetSoundsVolume(volume, false);
}

}  // namespace QLM
