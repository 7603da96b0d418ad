#pragma once
// A play request: the clips and how to play them (group, own volume, loop or number of passes,
// pitch, pauses between clips, duplicates, the listener pause, mixer group, start time, what to do
// at the end). Built, configured and started once; after the start the setters that make sense
// for a running sound reach it through the handle, and the others are refused with an error.
#include <string>
#include <vector>

#include "audio/playing_sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/action.h"
#include "engine/core/object.h"
#include "engine/data/reflect.h"

namespace QLM {

class AudioHandler {
public:
    using Callback = engine::Action<>;

    AudioHandler() = default;
    explicit AudioHandler(const std::vector<engine::AudioClip*>& clips);

    // ---- configuration (each returns the request) ----
    AudioHandler& Group(int group_index);
    // A negative volume becomes 1.
    AudioHandler& Volume(float value);
    AudioHandler& AllowDuplicate(bool allow);
    // true loops a single play and repeats a sequence until stopped; false plays once.
    AudioHandler& Loop(bool value);
    AudioHandler& Pitch(float value);
    // Added to what is called when the sound ends by itself.
    AudioHandler& OnComplete(const Callback& action);
    AudioHandler& IgnorePause(bool value);
    // Entry i is the pause before clip i; an entry after the last clip is a final pause.
    AudioHandler& Intervals(std::vector<float> values);
    // Adds the values entry by entry over the common length when pauses are set, else sets them.
    AudioHandler& AddIntervals(const std::vector<float>& values);
    AudioHandler& MixerGroup(const std::string& group);
    // Start position of a single play, taken modulo the clip length.
    AudioHandler& StartTime(float seconds);

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    // No end monitor: whoever started the sound decides when it stops.
    void DisableManagedStopCall() { managed_call_stop = false; }
    void DisableWarning() {}

    // The length of one pass of the clips with their pauses, for a sequence's handle: 0.1, plus for
    // every present clip the pauses before it, its length at this pitch and one frame.
    float CalculateFullLength() const;

    // Starts the sound on a pooled source of the group, or on the caller's own source. Refused
    // requests (no clips, the gate closed, no such group) give PlayingSound::Empty.
    PlayingSound Start(engine::AudioSource* source = nullptr);
    // The handle is not empty and its sound runs.
    bool isSoundStarted() const;

    // The fields stored with a sequencer asset.
    void Reflect(engine::FieldVisitor& f);

    // ---- the request ----
    bool loop = false;
    float volume = 1;
    int stream_group_id = 0;  // FX
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;  // passes of a sequence; negative repeats until stopped
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    std::string mixer_group;  // empty: none
    std::vector<Callback> complete_action;
    Callback stop_action;  // nothing sets it
    std::vector<engine::Ref<engine::AudioClip>> audio_clips;
    PlayingSound playingSound;

private:
    // Logs "Can't be changed <name> after start" and gives true once the sound has started.
    bool CheckAllowSetBefore(const char* variable_name) const;
    PlayingSound InternalStart(engine::AudioSource* source);
};

}  // namespace QLM
