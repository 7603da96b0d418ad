#pragma once
// The software mixer: voices (one per audio source) that read a clip at their own pitch (linear
// resampling) and gain, summed into an interleaved float buffer.
//
// Threads. The main thread hands each voice its parameters (SetVoice) and reads its position back
// (GetVoice); an audio device thread calls Mix for every buffer it needs. All of it goes through
// one mutex, `mutex_`, held for one call: Mix holds it for a whole buffer, so a device asks for
// short buffers (1024 frames or fewer) and the main thread never waits long. Clip samples are
// shared, immutable blocks, so a clip freed on the main thread stays readable until its voice lets
// go of it. Headless runs call Advance once per frame instead of Mix, on the main thread.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// What the main thread decides for a voice.
struct VoiceParams {
    std::shared_ptr<const AudioClipData> clip;
    float gain = 1;   // volume times listener volume; 0 when muted
    float pitch = 1;  // speed of reading the clip; negative reads it backwards
    bool loop = false;
    bool running = false;  // playing, not paused, not held by the listener pause
    // A new position (in clip frames) is taken when the serial changes.
    unsigned seek_serial = 0;
    double seek_frames = 0;
    unsigned play_serial = 0;  // which play of the source this is
};

// What the voice reports back.
struct VoiceStatus {
    double position = 0;         // clip frames
    unsigned seek_serial = 0;    // the last position handed over that it took
    unsigned finished_play = 0;  // the play serial of the last play that ran to its end
};

class AudioMixer {
public:
    explicit AudioMixer(int sample_rate = 44100, int channels = 2);

    int SampleRate() const;
    int Channels() const;
    // The output's format, once the device is open; voices keep their places (they count in
    // clip frames).
    void SetFormat(int sample_rate, int channels);

    int AddVoice();
    void RemoveVoice(int id);
    void SetVoice(int id, const VoiceParams& params);
    VoiceStatus GetVoice(int id) const;

    // Writes `frames` frames (Channels() values each) of every running voice into `out`,
    // replacing what was there. Sums are not clipped: the output converts and clips.
    void Mix(float* out, int frames);
    // Moves every running voice on by `seconds` of output time without making samples.
    void Advance(double seconds);

private:
    struct Voice {
        bool used = false;
        VoiceParams params;
        double position = 0;
        unsigned seek_serial = 0;
        unsigned finished_play = 0;
    };
    // Moves a voice by `delta` clip frames; a voice that runs off a clip it does not loop ends.
    static void Step(Voice& v, double delta);
    static void Finish(Voice& v);
    void MixVoice(Voice& v, float* out, int frames) const;

    mutable std::mutex mutex_;
    int sample_rate_;
    int channels_;
    std::vector<Voice> voices_;  // by id - 1
};

}  // namespace engine
