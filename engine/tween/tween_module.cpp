/*
 * Ties the tween library to the frame loop through one hook that passes on both scaled and
 * unscaled frame time.
 */
#include "engine/tween/tween_module.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace engine {

void RegisterTweenModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Loop::AddHook(FrameStep::Tweens, "tween", [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

}  // namespace engine
