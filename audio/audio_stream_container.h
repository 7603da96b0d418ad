#pragma once
// One audio group: its name, persisted volume and mute, music-like and solo flags, and its pool of
// audio sources on a host object "[<name>] AudioSources" that persists across scene loads. The
// pool only grows; idle sources are reused in list order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/group_event.h"
#include "audio/playing_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/services/safe_event.h"
#include "framework/settings/audio_group_settings.h"

namespace QLM {

class AudioStream;

class AudioStreamContainer {
public:
    // A clip name (empty for every sound of the group) and a counter a subscriber may raise.
    using CounterCallback = engine::Action<const std::string&, int&>;
    using CounterEvent = GroupEvent<const std::string&, int&>;

    static constexpr const char* settings_volume_pref = "qlmgroupvolume";
    static constexpr const char* settings_muted_pref = "qlmgroupmuted";

    // Reads the group's stored volume and mute and makes its host object.
    AudioStreamContainer(const AudioGroupSettings& settings, const std::string& name);

    // ---- group state ----
    const std::string& Name() const { return stream_type_name_; }
    const AudioGroupSettings& Settings() const { return group_settings_; }
    // Sets every source's volume; with saving also stores it and saves the store on the next frame.
    void SetVolume(float value, bool save_prefs = false);
    float Volume() const { return volume_; }
    float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }
    // Mutes every source that has no mute of its own; with saving also stores it.
    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute_; }
    bool IsMusicLike() const { return group_settings_.isMusicLike; }
    bool Solo() const { return solo_playing_; }
    // The pitch of the group's sources follows the game time scale (sources that ignore the
    // listener pause excepted).
    bool HandleTimeScale() const { return handle_time_scale_; }
    void SetHandleTimeScale(bool value);

    // ---- sounds of the group ----
    // Stops the sources that play a clip of that name (case ignored, sequences searched whole);
    // the number stopped.
    int StopSound(const std::string& snd_name, float fade_duration = 0);
    // Stops every source, playing or not.
    void StopSounds(float fade_duration = 0);
    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);

    // ---- the pool ----
    // The first idle pooled wrapper, or a new source on the host object.
    std::shared_ptr<AudioStream> GetEmpty();
    void BindStream(const std::shared_ptr<AudioStream>& stream);
    void UnbindStream(const AudioStream* stream);
    // A handle of the first wrapper playing a clip of that name; empty for none.
    PlayingSound GetPlaying(const std::string& snd_name);
    // Solo groups: stops the other sounds before a new one, except those with completion listeners.
    void OnPrepareNewSound();
    engine::GameObject* SourceParent();
    const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements_; }

    // ---- hooks ----
    CounterEvent& OnSoundPlayingRequest() { return on_sound_playing_request_; }
    CounterEvent& OnStopSound() { return on_stop_sound_; }
    // Raised with volume × multiplier whenever the volume is set.
    GroupEvent<float>& OnGroupVolumeChanged() { return on_group_volume_changed_; }
    SafeEvent<bool>& groupMuted() { return group_muted_; }

private:
    std::string GuardPrefix() const { return "Audio group " + stream_type_name_; }

    std::string stream_type_name_;
    AudioGroupSettings group_settings_;
    engine::Ref<engine::GameObject> src_parent_;
    std::vector<std::shared_ptr<AudioStream>> elements_;
    float volume_ = 1;
    bool handle_time_scale_ = false;
    bool mute_ = false;
    bool solo_playing_ = false;
    CounterEvent on_sound_playing_request_;
    CounterEvent on_stop_sound_;
    GroupEvent<float> on_group_volume_changed_;
    SafeEvent<bool> group_muted_;
};

}  // namespace QLM
