/*
 * Walks its clips and intervals one step per MoveNext, yielding either a pause or a nested wait
 * for the clip's end. Both lists are copies, so a running sequence is independent of later changes
 * to the handler's lists. The wrapper is held weakly, and the walk ends by itself once it is gone.
 */
#include "audio/audio_sequence_stream.h"

#include "audio/audio_handler.h"
#include "audio/audio_stream.h"
#include "audio/wait_for_end_audio.h"

namespace QLM {

AudioSequenceStream::AudioSequenceStream(const std::shared_ptr<AudioStream>& stream, const AudioHandler& handler)
    : length(handler.CalculateFullLength()),
      repeats(handler.repeats),
      stream_(stream),
      clips_(handler.audio_clips),
      intervals_(handler.intervals) {}

bool AudioSequenceStream::MoveNext() {
    auto stream = stream_.lock();
    if (!stream) return false;
    current_ = {};
    // Without this exit an empty list with no intervals and a negative count would spin in the
    // loop below without yielding.
    if (clips_.empty()) {
        stream->CompleteStream();
        return false;
    }
    while (true) {
        engine::AudioSource* src = stream->src();
        // With two clips and three intervals, index_ 2 still finds a pause, which is the final
        // one; an index past the intervals goes straight on.
        if (delayNow_ && static_cast<size_t>(index_) < intervals_.size()) {
            float pause = intervals_[static_cast<size_t>(index_)];
            bool realtime = src && src->IgnoreListenerPause();
            current_ = realtime ? engine::RealSeconds(pause) : engine::Seconds(pause);
            delayNow_ = false;
            return true;
        }
        if (static_cast<size_t>(index_) < clips_.size()) {
            // An absent clip costs one frame.
            engine::AudioClip* clip = clips_[static_cast<size_t>(index_)].Get();
            if (clip && src) {
                src->SetClip(clip);
                src->Play();
                current_ = engine::Nested(std::make_shared<WaitForEndAudio>(stream));
            }
            delayNow_ = true;
            ++index_;
            return true;
        }
        // A count of 3 drops to 2 and then 1 at the ends of the first two passes, and the third
        // completes.
        if (repeats == 0 || repeats == 1) {
            stream->CompleteStream();
            return false;
        }
        // Another pass; a negative count repeats until the sound is stopped.
        delayNow_ = true;
        --repeats;
        index_ = 0;
    }
}

void AudioSequenceStream::Reset() {
    delayNow_ = true;
    index_ = 0;
}

std::vector<std::string> AudioSequenceStream::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips_) names.push_back(clip ? clip->Name() : std::string());
    return names;
}

}  // namespace QLM
