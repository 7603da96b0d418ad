#pragma once
// The pointer changes the UI handles each frame. The input system pushes them as they arrive (the
// runner and tests may push their own); at the start of the frame's input phase they become the
// frame's samples, which the event system and the immediate-mode GUI both read.
#include <vector>

#include "engine/ui/pointer_sample.h"

namespace engine {

class UiInput {
public:
    static void Push(const PointerSample& sample);
    // Called once per frame: the pushed samples become this frame's, the queue empties.
    static void BeginFrame();
    static const std::vector<PointerSample>& ThisFrame();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
