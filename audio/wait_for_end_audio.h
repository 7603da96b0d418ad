#pragma once
// A wait that ends when the wrapper's source has finished its clip. A source held by the listener
// pause or paused in the middle of its clip keeps the wait alive; a source that is gone ends it.
// While it waits it keeps the source's pitch on the game time scale when the group asks for that.
#include <memory>

#include "engine/core/routine.h"

namespace QLM {

class AudioStream;

class WaitForEndAudio : public engine::Enumerator {
public:
    explicit WaitForEndAudio(const std::shared_ptr<AudioStream>& stream) : stream_(stream) {}
    bool MoveNext() override;
    void Reset() override {}

private:
    std::weak_ptr<AudioStream> stream_;
};

}  // namespace QLM
