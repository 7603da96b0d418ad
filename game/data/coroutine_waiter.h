#pragma once
// A wait a routine yields until somebody releases it with Continue; the routine resumes on the
// first frame after the release.
#include "engine/core/routine.h"

namespace game {

class CoroutineWaiter : public engine::Enumerator {
public:
    bool keepWaiting() const { return keep_waiting_; }
    void Continue() { keep_waiting_ = false; }

    bool MoveNext() override { return keep_waiting_; }
    void Reset() override {}

private:
    bool keep_waiting_ = true;
};

}  // namespace game
