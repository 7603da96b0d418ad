#pragma once
// Calls back after a delay in scaled or real time, once or repeatedly. Scene-bound calls end with
// the scene that was active when they started; undestroyable ones live on the persistent host.
#include "engine/core/action.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace QLM {

class DelayedCallHandler {
public:
    using Callback = engine::Action<>;

    // Calls back once after `time` seconds. A time shorter than the last frame (in scaled time)
    // becomes a next-frame call and gives an empty handle. Raises ArgumentNullException("callback")
    // for an empty callback. `owner` plays no part.
    static engine::Coroutine Invoke(engine::Object* owner, const Callback& callback, float time, bool realtime = false,
                                    bool undestroyable = false);
    // Calls back every `repeat_rate` seconds until stopped. Raises ArgumentNullException("callback")
    // and, for a rate of 0 or less, ArgumentException("cannot be zero", "repeat_rate").
    static engine::Coroutine InvokeRepeating(engine::Object* owner, const Callback& callback, float repeat_rate,
                                             bool realtime = false, bool undestroyable = false);
    // Once after `t` seconds of scaled time, without the checks and the next-frame rule.
    static engine::Coroutine DelayedCallScaled(const Callback& callback, float t, bool undestroyable = false);
};

}  // namespace QLM
