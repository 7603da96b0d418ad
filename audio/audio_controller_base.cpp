/*
 * Holds the one shared state of the audio engine, its groups and the gate for new sounds, and
 * starts it on demand: the calls that reach the listener or a group run EnsureStarted first. Play
 * turns clips or names into an AudioHandler, which asks IsValidPlay and then GetGroup when it is
 * started. The scene switcher's events close and open the gate. Calls over many groups go through
 * GetGroups, so they start the engine too.
 */
#include "audio/audio_controller_base.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/audio/audio_listener.h"
#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"
#include "localization/localization_manager.h"

namespace QLM {

namespace {

struct State {
    bool started = false;
    // Closed by a covered screen; read it through IsValidPlay, which can reopen it.
    bool valid_play = true;
    // In the order of the settings' records, so a group's index is its record's index. Owned here:
    // pointers given out die with Reset.
    std::vector<std::unique_ptr<AudioStreamContainer>> groups;
};

State& S() {
    static State state;
    return state;
}

constexpr std::string_view kPausePrefix = "||";

// The seconds of a pause token, read the same on every device; false when they do not read.
bool ParsePause(std::string_view text, float& seconds) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes no leading plus, so "+1.5" loses it here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up: "1.5s" stops at the s and is refused.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Kept apart from State, so a subscriber added before the start hears the flag EnsureStarted
// sends.
SafeEvent<bool>& AudioControllerBase::AdsMuteSoundsEvent() {
    static SafeEvent<bool> event;
    return event;
}

void AudioControllerBase::Reset() {
    S() = State{};
    AdsMuteSoundsEvent().Clear();
}

void AudioControllerBase::EnsureStarted() {
    State& s = S();
    if (s.started) return;
    // Set before the work below, so a subscriber that calls back into this class does not start it
    // a second time.
    s.started = true;
    s.valid_play = true;
    float volume = engine::Prefs::GetFloat(kMainVolumePref, 1);
    engine::AudioListener::SetVolume(volume);
    engine::AudioListener::SetPause(false);
    AdsMuteSoundsEvent().Invoke(volume < 0.01f);
    const auto& records = QLMSettings::Settings().audio_groups;
    for (size_t i = 0; i < records.size(); ++i)
        s.groups.push_back(std::make_unique<AudioStreamContainer>(
            records[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
    // For the whole run: the gate follows every transition.
    SceneLoaderBase::OnScreenObscured += &AudioControllerBase::OnSceneTransitionStart;
    SceneLoaderBase::OnLoadProgressChange += &AudioControllerBase::OnSceneLoadProgressChange;
}

// ---- master volume ----

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    EnsureStarted();
    engine::AudioListener::SetVolume(volume);
    // Without saving, the stored volume and the ads flag stay as they were.
    if (!save_prefs) return;
    engine::Prefs::SetFloat(kMainVolumePref, volume);
    NextFrameCall::SavePrefs();
    AdsMuteSoundsEvent().Invoke(volume < 0.01f);
}

// Unmuting sets the full volume 1, not the volume from before the mute.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.0f : 1.0f, save_prefs); }

bool AudioControllerBase::IsMuted() {
    EnsureStarted();
    // Only an exact 0 counts: at 0.005 this is false, though saving that volume sends the ads flag
    // as true.
    return engine::AudioListener::Volume() == 0;
}

void AudioControllerBase::Pause(bool paused) {
    EnsureStarted();
    engine::AudioListener::SetPause(paused);
}

// ---- groups ----

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* g : GetGroups())
        if (!g->IsMusicLike()) g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* g : GetGroups())
        if (g->IsMusicLike()) g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer* g : GetGroups()) g->Mute(mute, save_prefs);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    EnsureStarted();
    auto& groups = S().groups;
    if (index < 0 || static_cast<size_t>(index) >= groups.size()) {
        Utils::LogException(std::out_of_range("Index " + std::to_string(index) + " was outside the bounds of the " +
                                              std::to_string(groups.size()) + " audio groups."),
                            "Audio Groups are not initialized!");
        return nullptr;
    }
    return groups[static_cast<size_t>(index)].get();
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    EnsureStarted();
    std::vector<AudioStreamContainer*> out;
    for (auto& g : S().groups) out.push_back(g.get());
    return out;
}

// ---- sounds by name ----

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    for (AudioStreamContainer* g : GetGroups()) count += g->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::ReleaseLeaveMusic() {
    for (AudioStreamContainer* g : GetGroups())
        if (!g->IsMusicLike()) g->StopSounds(0);
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    for (AudioStreamContainer* g : GetGroups())
        if (g->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
    return false;
}

// ---- requests ----

AudioHandler AudioControllerBase::Play(const std::vector<engine::AudioClip*>& clips) {
    EnsureStarted();
    if (clips.empty()) {
        LogMessage("ArgumentNull - AudioClips can not be empty!", true);
        return AudioHandler();
    }
    return AudioHandler(clips);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names) {
    EnsureStarted();
    if (names.empty()) {
        LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
        return AudioHandler();
    }
    // A single name is looked up as it stands, with no pause parsing. Its intervals stay empty,
    // which InternalStart needs to choose a single play.
    if (names.size() == 1) {
        engine::AudioClip* clip = LocalizationManager::GetSound(names.front());
        return clip ? AudioHandler({clip}) : AudioHandler();
    }
    std::vector<engine::AudioClip*> clips;
    std::vector<float> intervals;
    float pending = 0;
    // The names a, ||0.5, ||1, b, ||2 give the clips a and b with the intervals 0, 1.5 and 2:
    // pauses in a row add up, and a clip that is found takes the sum and sets it back to 0.
    for (const std::string& name : names) {
        if (std::string_view(name).starts_with(kPausePrefix)) {
            float seconds = 0;
            if (ParsePause(std::string_view(name).substr(kPausePrefix.size()), seconds)) pending += seconds;
            continue;
        }
        // A missing clip is skipped; a pause before it carries over to the next clip found.
        if (engine::AudioClip* clip = LocalizationManager::GetSound(name)) {
            intervals.push_back(pending);
            clips.push_back(clip);
            pending = 0;
        }
    }
    if (clips.empty()) {
        LogMessage("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(names), true);
        return AudioHandler();
    }
    if (pending > 0) intervals.push_back(pending);
    AudioHandler handler(clips);
    handler.Intervals(std::move(intervals));
    return handler;
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    // Group and AllowDuplicate are refused on a running sound, so they come before Start. When
    // this name plays already, that sound takes the volume and loop given here.
    return Play(std::vector<std::string>{name})
        .Group(AudioGroupSettings::MUSIC)
        .Volume(volume)
        .AllowDuplicate(false)
        .Loop(loop)
        .Start();
}

// ---- the gate ----

bool AudioControllerBase::IsValidPlay() {
    EnsureStarted();
    State& s = S();
    // Covers a transition that ended without a progress report above one half, which would
    // otherwise leave the gate closed.
    if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel()) s.valid_play = true;
    return s.valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
    // Stopping first also starts the engine if needed. EnsureStarted sets valid_play to true, so a
    // start after the line below would undo the closing.
    ReleaseLeaveMusic();
    S().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    EnsureStarted();
    // Exactly 0.5 keeps the gate closed, and a lower value after a higher one closes it again.
    S().valid_play = percent > 0.5f;
}

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
    if (error)
        engine::Debug::LogError(std::string(logTag) + msg);
    else if (QLMSettings::Settings().audio_controller_debug)
        engine::Debug::Log(std::string(logTag) + msg);
}

}  // namespace QLM
