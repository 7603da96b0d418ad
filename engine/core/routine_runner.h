#pragma once
// Internal to engine: runs every started routine (evaluates waits once per frame, steps the ready
// ones, ends those whose behaviour is gone), and the timed invocations by method name.
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {

class Behaviour;

class RoutineRunner {
public:
    static Coroutine Start(Behaviour* owner, std::shared_ptr<Enumerator> routine);
    static void Stop(int id);
    static void Stop(Behaviour* owner, const Enumerator* routine);
    static void StopAll(Behaviour* owner);
    static bool IsRunning(int id);
    static int RunningCount();

    // Frame phases: after Update, and after drawing.
    static void Step();
    static void StepEndOfFrame();

    static void Invoke(Behaviour* owner, const std::string& method, float delay, float repeat_rate);
    static void CancelInvoke(Behaviour* owner, const std::string* method);
    static bool IsInvoking(const Behaviour* owner, const std::string* method);
};

}  // namespace engine
