/*
 * Turns the many play forms into one chain: build an AudioHandler from clips or names, set group,
 * volume and loop on it, then start it. Forms without a source return the PlayingSound from Start,
 * while those given a source go through StartOn, which adds pitch and completion and returns a
 * float. The remaining methods look a group's container up first and pass the request on, doing
 * nothing or giving a neutral answer when there is none.
 */
#include "audio/audio_controller.h"

namespace QLM {

namespace {

// The enum's numeric value is the group's key in the base class. Playing and lookup both convert
// here, so a sound is started under the same number its group is later found by.
int Index(StreamGroup group) { return static_cast<int>(group); }

// What every play form sets.
AudioHandler& Configure(AudioHandler& handler, StreamGroup group, float volume_override, bool loop) {
    return handler.Group(Index(group)).Volume(volume_override).Loop(loop);
}

// The name lists: with `interval` > 0 that pause comes before every clip.
AudioHandler Names(const std::vector<std::string>& names, StreamGroup group, float interval, float volume_override,
                   bool loop) {
    // A free function has to name the base class to reach its Play.
    AudioHandler handler = AudioControllerBase::Play(names);
    Configure(handler, group, volume_override, loop);
    // One pause is repeated for each name: three names with 0.5 give {0.5, 0.5, 0.5}. Zero or a
    // negative interval adds no list at all.
    if (interval > 0) handler.AddIntervals(std::vector<float>(names.size(), interval));
    return handler;
}

// The older forms: their pitch and completion, started on the caller's source; the handle's value.
float StartOn(AudioHandler handler, engine::AudioSource* custom_src, float pitch,
              const AudioController::Callback& on_complete) {
    return handler.Pitch(pitch).OnComplete(on_complete).Start(custom_src);
}

}  // namespace

// ---- playing ----

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    // A single name is played as a list of one, so it takes the same path as the longer lists.
    AudioHandler handler = Play(std::vector<std::string>{snd_name});
    return Configure(handler, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(engine::AudioClip* clip, StreamGroup group, float volume_override, bool loop) {
    AudioHandler handler = Play(std::vector<engine::AudioClip*>{clip});
    return Configure(handler, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<engine::AudioClip*>& clips, StreamGroup group,
                                        const std::vector<float>& intervals, float volume_override, bool loop) {
    // The pauses here are the caller's own list, handed over as it is, even when empty; the name
    // forms build theirs from one number.
    AudioHandler handler = Play(clips);
    return Configure(handler, group, volume_override, loop).Intervals(intervals).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& names, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
    return Names(names, group, interval, volume_override, loop).Start();
}

float AudioController::PlaySound(engine::AudioClip* clip, engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Callback& on_complete) {
    // The handler needs a name of its own because Configure takes it by non-const reference, which
    // a temporary cannot bind to.
    AudioHandler handler = Play(std::vector<engine::AudioClip*>{clip});
    return StartOn(Configure(handler, group, volume_override, loop), custom_src, pitch, on_complete);
}

float AudioController::PlaySound(const std::string& snd_name, engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, const Callback& on_complete) {
    AudioHandler handler = Play(std::vector<std::string>{snd_name});
    return StartOn(Configure(handler, group, volume_override, loop), custom_src, pitch, on_complete);
}

float AudioController::PlaySound(const std::vector<engine::AudioClip*>& clips, engine::AudioSource* custom_src,
                                 StreamGroup group, const std::vector<float>& intervals, float volume_override,
                                 bool loop, float pitch, const Callback& on_complete) {
    AudioHandler handler = Play(clips);
    return StartOn(Configure(handler, group, volume_override, loop).Intervals(intervals), custom_src, pitch,
                   on_complete);
}

float AudioController::PlaySound(const std::vector<std::string>& names, engine::AudioSource* custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop, float pitch,
                                 const Callback& on_complete) {
    // Names has already set group, volume and loop, so Configure is not called again.
    return StartOn(Names(names, group, interval, volume_override, loop), custom_src, pitch, on_complete);
}

// ---- one group ----

AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
    // The qualification is needed: this overload hides the base's, and an int does not convert to
    // StreamGroup.
    return AudioControllerBase::GetGroup(Index(group));
}

int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    // The count for a missing group is 0, the same as when nothing was stopped.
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

// Enabling is the inverse of muting, so true passes false to Mute. This form passes true for
// `save_settings`, with no choice for the caller.
void AudioController::EnableMusic(bool value) { MuteStreams(StreamGroup::MUSIC, !value, true); }

float AudioController::GetGroupVolume(StreamGroup group) {
    AudioStreamContainer* g = GetGroup(group);
    // A missing group reads as 0, which a caller cannot tell from a group turned down to zero.
    return g ? g->Volume() : 0.0f;
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    if (AudioStreamContainer* g = GetGroup(group)) g->SetVolume(volume, false);
}

// Argument order tells the overloads apart: (0.5f, true) lands here and goes to SetMusicVolume,
// while a StreamGroup in front picks the one above.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music)
        SetMusicVolume(volume, false);
    else
        SetSoundsVolume(volume, false);
}

}  // namespace QLM
