/*
 * The setters forward to AudioHandler and return the same request by reference, so calls can be
 * chained and the handler's own rules hold: before the start a value is stored, and on a running
 * sound it is passed on or refused with an error.
 */
#pragma once
// Group-typed setters of a request, for callers that name groups by StreamGroup.
#include <string>
#include <vector>

#include "audio/audio_handler.h"
#include "audio/audio_stream_container.h"
#include "audio/stream_group.h"

namespace QLM {

class AudioHandlerExtensions {
public:
    static AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX);
    static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
        return Group(handler, group);
    }
    static AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) { return handler.Volume(volume); }
    static AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) { return handler.Loop(loop); }
    static AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) { return handler.Pitch(pitch); }
    static AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false) {
        return handler.IgnorePause(ignore_pause);
    }
    // Replaces the pauses set before; it does not add to them.
    static AudioHandler& SetIntervals(AudioHandler& handler, const std::vector<float>& intervals) {
        return handler.Intervals(intervals);
    }
    static AudioHandler& SetMixerGroup(AudioHandler& handler, const std::string& mixer_group) {
        return handler.MixerGroup(mixer_group);
    }
    // Null when the settings have no record at that index.
    static AudioStreamContainer* Container(StreamGroup type);
};

}  // namespace QLM
