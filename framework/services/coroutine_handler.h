#pragma once
// Resumable routines for code that owns no component: on the persistent agent, so that they survive
// scene changes, or on a runner object of the current scene, so that they end with it.
#include <memory>

#include "engine/core/action.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "framework/services/agent_object.h"

namespace QLM {

class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    using Callback = engine::Action<>;

    // The runner of scene-bound routines, on an object "CoroutineOnScene" of the scene that was
    // active when it was made.
    class ForThisScene : public engine::Behaviour {
    public:
        void OnDestroy() override;
    };

    // Waits for one instruction, then calls back; when repeating, again and again. A callback whose
    // object is gone ends the wait.
    class Wait : public engine::Enumerator {
    public:
        Wait(engine::Yield instruction, Callback callback, bool repeating)
            : instruction(std::move(instruction)), callback(std::move(callback)), repeating(repeating) {}
        bool MoveNext() override;
        engine::Yield Current() const override { return instruction; }
        void Reset() override;

        engine::Yield instruction;
        Callback callback;
        bool repeating;
        bool callAction = false;  // the instruction has been yielded once

    private:
        void ResetInstruction();
    };

    // A wait in unscaled time, as a nested sequence: `engine::Nested(std::make_shared<WaitRealtime>(t))`.
    class WaitRealtime : public engine::Enumerator {
    public:
        explicit WaitRealtime(float time);
        bool MoveNext() override;
        void Reset() override;

        float waitTime;  // unscaled time at which the wait ends
        float delay;
    };

    // On the scene runner when `bindOnScene`, else on the persistent agent.
    static engine::Coroutine Start(std::shared_ptr<engine::Enumerator> routine, bool bindOnScene);
    static engine::Coroutine Start(engine::Routine routine, bool bindOnScene);
    // A new Wait over the instruction and callback.
    static engine::Coroutine Start(engine::Yield instruction, Callback callback, bool bindOnScene, bool repeating);
    static engine::Coroutine StartOnScene(std::shared_ptr<engine::Enumerator> routine) { return Start(std::move(routine), true); }
    static engine::Coroutine StartOnScene(engine::Routine routine) { return Start(std::move(routine), true); }

    // Stops it on the agent and on the scene runner; an empty or ended handle changes nothing.
    static void Stop(const engine::Coroutine& routine);
    static void Stop(const engine::Enumerator* routine);
    static void StopAllOnScene();

    // A Wait for the caller to run.
    static std::shared_ptr<Wait> InstructionCallback(engine::Yield instruction, Callback callback, bool repeating);

    // The scene runner when it is alive.
    static ForThisScene* SceneRunner();
};

}  // namespace QLM
