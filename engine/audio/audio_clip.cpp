/*
 * Creates audio clips and reads or replaces their samples. Each clip holds a shared, constant
 * block of data; SetData builds a new block and swaps it in, so holders of the old one keep what
 * they had. A block without samples stands for silence and still carries its frame count.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace engine {

// Channels and frequency are held to at least 1, so Length never divides by zero for a clip made
// here.
std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    AudioClipData d;
    d.frames = std::max(0, lengthSamples);
    d.channels = std::max(1, channels);
    d.frequency = std::max(1, frequency);
    return FromData(name, std::move(d));
}

std::unique_ptr<AudioClip> AudioClip::Silent(const std::string& name, float seconds) {
    // The comparison is false for NaN, which therefore gives 0. The cap comes before the
    // conversion to int, so the frame count cannot overflow; half a second gives 22050 frames.
    const double held = seconds > 0 ? std::min(static_cast<double>(seconds), double{kMaxSilentSeconds}) : 0.0;
    return Create(name, static_cast<int>(std::lround(held * 44100.0)), 1, 44100);
}

std::unique_ptr<AudioClip> AudioClip::FromData(const std::string& name, AudioClipData data) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->data_ = std::make_shared<const AudioClipData>(std::move(data));
    return clip;
}

// Divides in double, because float holds whole numbers exactly only up to 16777216, about 380
// seconds of frames at 44.1 kHz.
float AudioClip::Length() const { return static_cast<float>(static_cast<double>(data_->frames) / data_->frequency); }

bool AudioClip::GetData(float* out, int count, int offsetSamples) const {
    const long long total = static_cast<long long>(data_->frames) * data_->channels;
    // The offset counts frames but `count` counts single values: in stereo, offset 10 starts at
    // value 20. The products are 64-bit so they cannot overflow int.
    const long long first = static_cast<long long>(offsetSamples) * data_->channels;
    if (!out || count < 0 || offsetSamples < 0 || first + count > total) return false;
    if (data_->samples.empty())
        std::fill(out, out + count, 0.0f);
    else
        std::copy_n(data_->samples.begin() + first, count, out);
    return true;
}

bool AudioClip::SetData(const float* values, int count, int offsetSamples) {
    const long long total = static_cast<long long>(data_->frames) * data_->channels;
    const long long first = static_cast<long long>(offsetSamples) * data_->channels;
    if (!values || count < 0 || offsetSamples < 0 || first + count > total) {
        Debug::LogError("AudioClip [" + Name() + "]: SetData out of the clip's range");
        return false;
    }
    // Copy on write: the mixer may be reading the old block.
    auto copy = std::make_shared<AudioClipData>(*data_);
    // A silent clip gets a full block of zeros first, so the part not written stays silent.
    if (copy->samples.empty()) copy->samples.assign(static_cast<size_t>(total), 0.0f);
    std::copy_n(values, count, copy->samples.begin() + first);
    data_ = std::move(copy);
    return true;
}

}  // namespace engine
