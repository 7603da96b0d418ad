/*
 * Turns voice parameters into summed samples, or only into elapsed time. SetVoice stores what a
 * source wants, Mix or Advance moves the running voices on through Step, Step calls Finish when a
 * voice runs off a clip it does not loop, and GetVoice reports the outcome. Step, Finish and
 * MixVoice take no lock themselves: they rely on the public method that calls them holding the
 * mutex.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int sample_rate, int channels)
    : sample_rate_(std::max(1, sample_rate)), channels_(std::max(1, channels)) {}

int AudioMixer::SampleRate() const {
    std::lock_guard lock(mutex_);
    return sample_rate_;
}

int AudioMixer::Channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

void AudioMixer::SetFormat(int sample_rate, int channels) {
    std::lock_guard lock(mutex_);
    sample_rate_ = std::max(1, sample_rate);
    channels_ = std::max(1, channels);
}

// An id is the slot's index plus one, which leaves 0 free to mean no voice. Freed slots are handed
// out again first, so an id must not be used after RemoveVoice: it may then name another source's
// voice.
int AudioMixer::AddVoice() {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].used) {
            voices_[i] = Voice{};
            voices_[i].used = true;
            return static_cast<int>(i) + 1;
        }
    }
    voices_.push_back(Voice{});
    voices_.back().used = true;
    return static_cast<int>(voices_.size());
}

void AudioMixer::RemoveVoice(int id) {
    std::lock_guard lock(mutex_);
    // The slot is emptied, not erased, so the ids of the other voices stay valid; the reset also
    // lets go of the clip's samples.
    if (id >= 1 && id <= static_cast<int>(voices_.size())) voices_[id - 1] = Voice{};
}

void AudioMixer::SetVoice(int id, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    if (id < 1 || id > static_cast<int>(voices_.size()) || !voices_[id - 1].used) return;
    Voice& v = voices_[id - 1];
    v.params = params;
    // The position is taken only with a new serial. Sources push every frame, and without this
    // test each push would pull the voice back to the place the source last read.
    if (params.seek_serial != v.seek_serial) {
        v.position = params.seek_frames;
        v.seek_serial = params.seek_serial;
    }
    // The source may not have heard yet that this play ran to its end: it must not start again.
    if (!v.params.clip || (params.play_serial != 0 && params.play_serial == v.finished_play)) v.params.running = false;
}

VoiceStatus AudioMixer::GetVoice(int id) const {
    std::lock_guard lock(mutex_);
    if (id < 1 || id > static_cast<int>(voices_.size()) || !voices_[id - 1].used) return {};
    const Voice& v = voices_[id - 1];
    return {v.position, v.seek_serial, v.finished_play};
}

void AudioMixer::Finish(Voice& v) {
    v.params.running = false;
    v.position = 0;
    // SetVoice compares this serial with later pushes: after play 3 ends, a push still carrying
    // play 3 stays stopped, while play 4 runs.
    v.finished_play = v.params.play_serial;
}

void AudioMixer::Step(Voice& v, double delta) {
    const int frames = v.params.clip ? v.params.clip->frames : 0;
    if (frames <= 0) {
        Finish(v);
        return;
    }
    // Frame clocks add up float steps: a position within half a sample of the end is the end.
    const double end = frames - 0.5;
    v.position += delta;
    if (v.position >= end || v.position < 0) {
        if (!v.params.loop) {
            Finish(v);
            return;
        }
        // With 100 frames the end is 99.5. Reaching 99.6 leaves fmod at 99.6, still past the end,
        // so the voice goes to 0; stepping back from 0 to -1 gives 99.
        v.position = std::fmod(v.position, static_cast<double>(frames));
        if (v.position < 0) v.position += frames;
        if (v.position >= end) v.position = 0;
    }
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    // SetVoice clears running when there is no clip, so the clip of a running voice can be
    // dereferenced here and in MixVoice.
    for (Voice& v : voices_)
        if (v.used && v.params.running) Step(v, seconds * v.params.pitch * v.params.clip->frequency);
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) const {
    const AudioClipData& c = *v.params.clip;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves by 0.5 for each frame of a
    // 44100 Hz output.
    const double step = static_cast<double>(v.params.pitch) * c.frequency / sample_rate_;
    if (c.samples.empty() || v.params.gain == 0) {
        Step(v, step * frames);  // nothing to hear, but the time passes all the same
        return;
    }
    const float gain = v.params.gain;
    const int n = c.frames;
    // Which clip channel feeds an output channel; -1 averages them all (to a mono output).
    auto read = [&](long frame, int out_channel) {
        const float* at = c.samples.data() + static_cast<size_t>(frame) * c.channels;
        if (c.channels == channels_) return at[out_channel];
        if (c.channels == 1) return at[0];
        if (channels_ == 1) {
            float sum = 0;
            for (int k = 0; k < c.channels; ++k) sum += at[k];
            return sum / c.channels;
        }
        // With differing counts the clip channels repeat or are cut: a stereo clip feeds four
        // outputs as 0, 1, 0, 1, and a six-channel clip gives a stereo output its first two.
        return at[out_channel % c.channels];
    };
    for (int f = 0; f < frames && v.params.running; ++f) {
        const long i0 = std::clamp(static_cast<long>(std::floor(v.position)), 0L, static_cast<long>(n - 1));
        const float frac = static_cast<float>(v.position - i0);
        long i1 = i0 + 1;
        // Past the last frame a looping clip blends into frame 0, and any other clip holds its
        // last frame. At 99.25 of 100 looping frames the result is 0.75 of frame 99 and 0.25 of
        // frame 0.
        if (i1 >= n) i1 = v.params.loop ? 0 : i0;
        for (int ch = 0; ch < channels_; ++ch) {
            const float a = read(i0, ch);
            const float b = read(i1, ch);
            out[static_cast<size_t>(f) * channels_ + ch] += (a + (b - a) * frac) * gain;
        }
        // Step may end the voice, which stops the loop; the rest of the buffer then keeps what the
        // other voices add.
        Step(v, step);
    }
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard lock(mutex_);
    // The buffer must have room for the channel count in force at this call. It is cleared first
    // because MixVoice only adds.
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    for (Voice& v : voices_)
        if (v.used && v.params.running) MixVoice(v, out, frames);
}

}  // namespace engine
