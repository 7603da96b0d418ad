#pragma once
// A second name for the next-frame queue, for work handed over from other threads.
#include "framework/services/next_frame_call.h"

namespace QLM {

class MainThreadDispatcher : public NextFrameCall {
public:
    static void Enqueue(const Callback& action) { NextFrameCall::Add(action); }
};

}  // namespace QLM
