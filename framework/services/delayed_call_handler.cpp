/*
 * Builds a scaled or realtime wait and hands it with the callback to CoroutineHandler; a wait not
 * marked undestroyable is bound to the scene and ends with it.
 */
#include "framework/services/delayed_call_handler.h"

#include <memory>

#include "engine/core/exception.h"
#include "engine/core/time.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

namespace {

engine::Yield Delay(float time, bool realtime) {
    if (realtime) return engine::Nested(std::make_shared<CoroutineHandler::WaitRealtime>(time));
    return engine::Seconds(time);
}

}  // namespace

engine::Coroutine DelayedCallHandler::Invoke(engine::Object* /*owner*/, const Callback& callback, float time, bool realtime,
                                             bool undestroyable) {
    if (callback.IsEmpty()) throw engine::ArgumentNullException("callback");
    // A delay shorter than the current frame goes to NextFrameCall: with a frame of 0.02, 0.01
    // does and 0.02 does not. The returned handle is then empty, so it cannot stop the call.
    if (time < engine::Time::DeltaTime()) {
        NextFrameCall::Add(callback);
        return {};
    }
    return CoroutineHandler::Start(Delay(time, realtime), callback, !undestroyable, false);
}

engine::Coroutine DelayedCallHandler::InvokeRepeating(engine::Object* /*owner*/, const Callback& callback, float repeat_rate,
                                                      bool realtime, bool undestroyable) {
    if (callback.IsEmpty()) throw engine::ArgumentNullException("callback");
    // Negative rates are refused as well.
    if (repeat_rate <= 0) throw engine::ArgumentException("cannot be zero", "repeat_rate");
    return CoroutineHandler::Start(Delay(repeat_rate, realtime), callback, !undestroyable, true);
}

engine::Coroutine DelayedCallHandler::DelayedCallScaled(const Callback& callback, float t, bool undestroyable) {
    // Even a t below one frame takes the coroutine path here, unlike in Invoke.
    return CoroutineHandler::Start(engine::Seconds(t), callback, !undestroyable, false);
}

}  // namespace QLM
