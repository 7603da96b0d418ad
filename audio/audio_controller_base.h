#pragma once
// The static front of the audio engine. On first use it builds one group per record of the
// settings' audio_groups, sets the master volume (the listener's) from the store and subscribes
// its gate to the scene switcher: when a transition has covered the screen every group that is not
// music-like stops and new sounds are refused until the next scene is more than half loaded or the
// transition has ended.
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_handler.h"
#include "audio/audio_stream_container.h"
#include "audio/playing_sound.h"
#include "engine/audio/audio_clip.h"
#include "framework/services/event_property.h"

namespace QLM {

class AudioControllerBase {
    static SafeEvent<bool>& AdsMuteSoundsEvent();

public:
    static constexpr const char* kMainVolumePref = "QLMMainVolume";
    static constexpr const char* logTag = "Audio ► ";

    // ---- master volume ----
    // The listener's volume; with saving it is stored and the ads sound mute follows (below 0.01).
    static void SetVolume(float volume, bool save_prefs = false);
    static void Mute(bool main_mute, bool save_prefs = false);
    static bool IsMuted();
    static void Pause(bool paused);
    // The ads sound mute flag as the engine writes it: at the start and whenever the master volume is
    // set with saving. The ads layer subscribes its own flag.
    static constexpr EventProperty<bool> OnAdsMuteSounds{&AdsMuteSoundsEvent};

    // ---- groups ----
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    // Older form: every group muted or unmuted.
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    // Null, with the error "Audio Groups are not initialized!", for an index without a group.
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();

    // ---- sounds by name ----
    // The number of sources stopped over every group.
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    // Stops every group that is not music-like.
    static void ReleaseLeaveMusic();
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);

    // ---- requests ----
    static AudioHandler Play(const std::vector<engine::AudioClip*>& clips);
    // Looks the names up through localization; a name "||<seconds>" is a pause before the next clip.
    static AudioHandler Play(const std::vector<std::string>& names);
    // The music group, one source per clip: a second call with the same name reuses the first sound.
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);

    // ---- the gate ----
    // False while a transition keeps new sounds out; opens by itself once no transition runs.
    static bool IsValidPlay();
    // The screen is covered: every group that is not music-like stops, new sounds are refused.
    static void OnSceneTransitionStart();
    // Above half the load the gate opens again.
    static void OnSceneLoadProgressChange(float percent);

    // Errors always, other messages with the settings' audio debug flag.
    static void LogMessage(const std::string& msg, bool error = false);

    // Back to not started: the groups are dropped and the ads sound mute has no subscriber
    // (between tests, after the engine's objects are gone).
    static void Reset();

protected:
    static void EnsureStarted();
};

}  // namespace QLM
