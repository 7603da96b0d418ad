#pragma once
// The routine that walks a sequence on its wrapper: for each clip its pause, then the clip to its
// end; after the last clip the final pause; then the next pass or the natural end.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace QLM {

class AudioHandler;
class AudioStream;

class AudioSequenceStream : public engine::Enumerator {
public:
    AudioSequenceStream(const std::shared_ptr<AudioStream>& stream, const AudioHandler& handler);

    bool MoveNext() override;
    engine::Yield Current() const override { return current_; }
    void Reset() override;

    // Names of the clips, for the log and the name lookups.
    std::vector<std::string> ClipNames() const;
    const std::vector<engine::Ref<engine::AudioClip>>& clips() const { return clips_; }

    float length = 0;  // one pass, fixed at the start
    int repeats = 0;

private:
    std::weak_ptr<AudioStream> stream_;
    std::vector<engine::Ref<engine::AudioClip>> clips_;
    std::vector<float> intervals_;
    int index_ = 0;         // the next clip
    bool delayNow_ = true;  // the pause before the clip at index_ is still due
    engine::Yield current_;
};

}  // namespace QLM
