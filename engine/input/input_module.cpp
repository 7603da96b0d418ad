/*
 * Ties input to the frame loop once: queued events are applied in the Devices step and gestures
 * are raised in the Gestures step.
 */
#include "engine/input/input_module.h"

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/input/touch_gestures.h"

namespace engine {

void RegisterInputModule() {
    static bool done = false;
    if (done) return;
    done = true;
    Loop::AddHook(FrameStep::Devices, "input", [] { Input::ProcessEvents(); });
    Loop::AddHook(FrameStep::Gestures, "input", [] { TouchGestures::Dispatch(); });
}

}  // namespace engine
