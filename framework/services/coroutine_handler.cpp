/*
 * Starts routines on one of two hosts, the persistent agent or a runner object made on demand in
 * the scene, and stops them on both. Wait turns a yield instruction and a callback into a sequence
 * that the host drives: it yields the instruction, calls back on the next step, and then either
 * ends or yields again.
 */
#include "framework/services/coroutine_handler.h"

#include "engine/core/time.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr const char* kSceneRunnerName = "CoroutineOnScene";

engine::Ref<CoroutineHandler::ForThisScene>& Runner() {
    static engine::Ref<CoroutineHandler::ForThisScene> runner;
    return runner;
}

}  // namespace

// ---- the scene runner ----

void CoroutineHandler::ForThisScene::OnDestroy() {
    // A runner awaiting destruction already counts as gone, so a new one may be registered by now
    // and must not be cleared.
    if (Runner().Get() == this) Runner().Reset();
}

CoroutineHandler::ForThisScene* CoroutineHandler::SceneRunner() {
    ForThisScene* runner = Runner().Get();
    return IsLive(runner) ? runner : nullptr;
}

// ---- Wait ----

bool CoroutineHandler::Wait::MoveNext() {
    // The first step only yields the instruction; being called again means that its wait is over.
    if (!callAction) {
        callAction = true;
        return true;
    }
    if (!callback.IsEmpty()) {
        // A dead callback ends a repeating wait too.
        if (callback.IsDead()) return false;
        Utils::TryCall("CoroutineHandler", [this] { callback(); });
    }
    if (!repeating) return false;
    // A nested sequence has run to its end and must be restarted before it is yielded again.
    // callAction stays true, so every later step calls back.
    ResetInstruction();
    return true;
}

void CoroutineHandler::Wait::ResetInstruction() {
    if (instruction.kind != engine::Yield::Kind::Nested || !instruction.nested) return;
    try {
        instruction.nested->Reset();
    } catch (...) {
        // A sequence that cannot restart is yielded as it is.
    }
}

void CoroutineHandler::Wait::Reset() {
    ResetInstruction();
    callAction = false;
}

// ---- WaitRealtime ----

CoroutineHandler::WaitRealtime::WaitRealtime(float time) : waitTime(engine::Time::UnscaledTime() + time), delay(time) {}

bool CoroutineHandler::WaitRealtime::MoveNext() { return engine::Time::UnscaledTime() < waitTime; }

// Counts from the moment of the reset: with a delay of 2, a reset at 12.1 ends at 14.1, so late
// frames shift later repeats.
void CoroutineHandler::WaitRealtime::Reset() { waitTime = engine::Time::UnscaledTime() + delay; }

// ---- starting and stopping ----

engine::Coroutine CoroutineHandler::Start(std::shared_ptr<engine::Enumerator> routine, bool bindOnScene) {
    if (bindOnScene) {
        ForThisScene* runner = SceneRunner();
        if (!runner) {
            runner = engine::GameObject::Create(kSceneRunnerName)->AddComponent<ForThisScene>();
            Runner() = runner;
        }
        return runner->StartCoroutine(std::move(routine));
    }
    CheckAgent();
    CoroutineHandler* agent = Agent();
    return agent ? agent->StartCoroutine(std::move(routine)) : engine::Coroutine();
}

engine::Coroutine CoroutineHandler::Start(engine::Routine routine, bool bindOnScene) {
    return Start(std::make_shared<engine::Routine>(std::move(routine)), bindOnScene);
}

engine::Coroutine CoroutineHandler::Start(engine::Yield instruction, Callback callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

std::shared_ptr<CoroutineHandler::Wait> CoroutineHandler::InstructionCallback(engine::Yield instruction, Callback callback,
                                                                              bool repeating) {
    return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

void CoroutineHandler::Stop(const engine::Coroutine& routine) {
    if (!routine) return;
    // Nothing here records which host runs the routine, so both are asked.
    if (CoroutineHandler* agent = Agent()) agent->StopCoroutine(routine);
    if (ForThisScene* runner = SceneRunner()) runner->StopCoroutine(routine);
}

void CoroutineHandler::Stop(const engine::Enumerator* routine) {
    if (!routine) return;
    if (CoroutineHandler* agent = Agent()) agent->StopCoroutine(routine);
    if (ForThisScene* runner = SceneRunner()) runner->StopCoroutine(routine);
}

void CoroutineHandler::StopAllOnScene() {
    if (ForThisScene* runner = SceneRunner()) runner->StopAllCoroutines();
}

}  // namespace QLM
