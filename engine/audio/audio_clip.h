#pragma once
// A sound: its name, length, frame count, frequency and channel count, and (unless it stands in
// for a sound file not delivered yet) its samples. A silent clip still has its real length: the
// game times its steps by clip lengths.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// The samples, shared with the mixer so a clip freed while the audio thread plays it stays valid.
// Never changed once shared: new data replaces the whole block.
struct AudioClipData {
    int frames = 0;  // samples per channel
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples;  // interleaved, -1..1; empty for a silent clip
};

class AudioClip : public Object {
public:
    // A silent clip of `lengthSamples` frames.
    static std::unique_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);
    // The longest silent clip: 12 hours, whose frames at 44.1 kHz still fit the frame count.
    static constexpr int kMaxSilentSeconds = 12 * 60 * 60;
    // A silent clip of the given length in seconds (44.1 kHz, mono), held to 0..kMaxSilentSeconds
    // (not a number: 0).
    static std::unique_ptr<AudioClip> Silent(const std::string& name, float seconds);
    // A clip of decoded samples.
    static std::unique_ptr<AudioClip> FromData(const std::string& name, AudioClipData data);

    float Length() const;
    int Samples() const { return data_->frames; }
    int Frequency() const { return data_->frequency; }
    int Channels() const { return data_->channels; }
    bool HasSamples() const { return !data_->samples.empty(); }

    // Copies `count` values (interleaved) from frame `offsetSamples` on; false when out of range.
    // Silent clips read as zeros.
    bool GetData(float* out, int count, int offsetSamples) const;
    bool SetData(const float* values, int count, int offsetSamples);

    std::shared_ptr<const AudioClipData> Data() const { return data_; }

private:
    std::shared_ptr<const AudioClipData> data_ = std::make_shared<AudioClipData>();
};

}  // namespace engine
