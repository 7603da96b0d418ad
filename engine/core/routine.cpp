/*
 * Runs started routines and timed method calls out of one shared state. Start adds a routine and
 * steps it at once; from then on Step and StepEndOfFrame walk the list, drop routines whose owner
 * is gone or inactive, and advance those whose wait is over. A routine is a stack of enumerators,
 * so a nested one must end before its parent goes on. Stopping only sets a flag, and entries are
 * erased after a walk, which lets a routine stop or start others from inside its own step.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"

namespace engine {

// ---- Enumerator and Routine ----

void Enumerator::Reset() { throw NotSupportedException("Specified method is not supported."); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Clearing the source leaves one owner of the coroutine frame, so it is destroyed once.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::MoveNext() {
    if (Done()) return false;
    // Drops the last wait, with its predicate or nested routine, so a step that ends without
    // yielding leaves the default NextFrame behind.
    handle_.promise().current = {};
    handle_.resume();
    // The promise catches what the body throws; it is thrown again here so that the caller of
    // MoveNext sees it, and cleared first so it is raised once.
    if (auto err = handle_.promise().error) {
        handle_.promise().error = nullptr;
        std::rethrow_exception(err);
    }
    return !handle_.done();
}

Yield Routine::Current() const { return handle_ ? handle_.promise().current : Yield{}; }

Yield WaitFor(std::shared_ptr<AsyncOperation> op) {
    // The predicate shares ownership of the operation, which keeps it alive for the whole wait; a
    // null one counts as done.
    return Until([op] { return !op || op->IsDone(); });
}

// ---- the runner ----

namespace {

struct Running {
    int id = 0;
    ObjectId owner;
    std::vector<std::shared_ptr<Enumerator>> stack;  // nested routines, innermost last
    Yield wait;
    int wait_frame = 0;     // frame on which the wait began
    float wait_until = 0;   // scaled or real time at which a timed wait ends
    // Set to end the routine; the entry itself stays in the list until Compact erases it.
    bool stopped = false;
    // True while Advance is working on this entry, which must not be freed or stepped again
    // meanwhile.
    bool stepping = false;
};

struct Invocation {
    ObjectId owner;
    std::string method;
    float due = 0;
    float rate = -1;  // < 0: once
    bool cancelled = false;
};

struct RunnerState {
    // Held by pointer so that a Running keeps its address when a routine starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Running>> routines;
    std::vector<Invocation> invocations;
    int next_id = 1;
};

// The state is allocated once and never freed, so it is still usable while other statics are being
// destroyed.
RunnerState& R() {
    static RunnerState* state = new RunnerState();
    return *state;
}

Running* Find(int id) {
    for (auto& r : R().routines)
        if (r->id == id && !r->stopped) return r.get();
    return nullptr;
}

void BeginWait(Running& r, Yield y) {
    r.wait = std::move(y);
    r.wait_frame = Time::FrameCount();
    switch (r.wait.kind) {
        // Timed waits are stored as an absolute time: Seconds(0.5) begun at 3.0 is over at 3.5.
        // Scaled and real time use separate clocks, and Ready must compare with the same one.
        case Yield::Kind::Seconds: r.wait_until = Time::GetTime() + r.wait.amount; break;
        case Yield::Kind::RealSeconds: r.wait_until = Time::RealtimeSinceStartup() + r.wait.amount; break;
        default: break;
    }
}

// Steps the routine until it waits for something or ends. Nested routines run their first step
// at once, and a parent resumes as soon as its nested routine ends.
void Advance(Running& r) {
    r.stepping = true;
    try {
        while (!r.stopped && !r.stack.empty()) {
            std::shared_ptr<Enumerator> top = r.stack.back();
            if (!top->MoveNext()) {
                r.stack.pop_back();
                continue;
            }
            Yield y = top->Current();
            if (y.kind == Yield::Kind::Nested) {
                // A pushed routine takes its first step on the next pass of this loop; a null one
                // is skipped and the parent steps again at once.
                if (y.nested) r.stack.push_back(y.nested);
                continue;
            }
            BeginWait(r, std::move(y));
            break;
        }
    } catch (const std::exception& e) {
        Debug::LogException(e);
        // An exception in a nested routine ends the whole stack; it is not passed on to the parent
        // routine.
        r.stopped = true;
    } catch (...) {
        Lifecycle::LogUnknownException();
        r.stopped = true;
    }
    r.stepping = false;
    if (r.stack.empty()) r.stopped = true;
}

bool Ready(Running& r, bool end_of_frame) {
    const Yield& w = r.wait;
    if (w.kind == Yield::Kind::EndOfFrame) return end_of_frame && Time::FrameCount() >= r.wait_frame;
    if (end_of_frame) return false;
    // Nothing but end-of-frame waits completes on the frame it began.
    if (Time::FrameCount() <= r.wait_frame) return false;
    switch (w.kind) {
        case Yield::Kind::NextFrame: return true;
        case Yield::Kind::Seconds: return Time::GetTime() >= r.wait_until;
        case Yield::Kind::RealSeconds: return Time::RealtimeSinceStartup() >= r.wait_until;
        // Frames(3) begun on frame 10 is ready on frame 13. Frames(0) is ready on 11, because of
        // the same-frame check above.
        case Yield::Kind::Frames: return Time::FrameCount() - r.wait_frame >= static_cast<int>(w.amount);
        case Yield::Kind::Until: {
            bool done = true;
            try {
                done = !w.ready || w.ready();
            } catch (const std::exception& e) {
                Debug::LogException(e);
                // A predicate that throws ends its routine, otherwise it would be called and
                // logged again each frame.
                r.stopped = true;
                return false;
            }
            return done;
        }
        default: return true;
    }
}

// The owner is looked up by id instead of through a kept pointer. An inactive owner counts as
// gone, so deactivating it ends its routines for good; they do not resume when it is active again.
bool OwnerAlive(const Running& r) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(r.owner));
    return b && b->GetGameObject()->ActiveInHierarchy() && !b->IsDestroying();
}

void Compact() {
    auto& rs = R().routines;
    // An entry that is being stepped is kept even when stopped, since Advance still writes to it;
    // a later pass erases it.
    rs.erase(std::remove_if(rs.begin(), rs.end(), [](auto& r) { return r->stopped && !r->stepping; }), rs.end());
}

void StepAll(bool end_of_frame) {
    auto& rs = R().routines;
    size_t n = rs.size();  // routines started during the walk wait for the next frame
    // Goes by index because a step may start routines, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < n && i < rs.size(); ++i) {
        Running* r = rs[i].get();
        if (r->stopped || r->stepping) continue;
        if (!OwnerAlive(*r)) {
            r->stopped = true;
            continue;
        }
        if (Ready(*r, end_of_frame)) Advance(*r);
    }
    Compact();
}

}  // namespace

Coroutine RoutineRunner::Start(Behaviour* owner, std::shared_ptr<Enumerator> routine) {
    if (!routine) return {};
    if (!owner->GetGameObject()->ActiveInHierarchy() || owner->GetGameObject()->IsAsset()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner->GetGameObject()->Name() +
                        "' is inactive!");
        return {};
    }
    auto& state = R();
    auto r = std::make_unique<Running>();
    r->id = state.next_id++;
    r->owner = owner->Id();
    r->stack.push_back(std::move(routine));
    Running* raw = r.get();
    // Listed before its first step, so the routine can already be found and stopped from inside
    // that step.
    state.routines.push_back(std::move(r));
    Coroutine handle(raw->id);
    // The first step runs before Start returns, so the handle may already read as not running.
    Advance(*raw);
    return handle;
}

void RoutineRunner::Stop(int id) {
    if (Running* r = Find(id)) r->stopped = true;
}

// Compares with the bottom of the stack only: a routine running nested inside another is not
// stopped by its own pointer.
void RoutineRunner::Stop(Behaviour* owner, const Enumerator* routine) {
    for (auto& r : R().routines)
        if (!r->stopped && r->owner == owner->Id() && !r->stack.empty() && r->stack.front().get() == routine)
            r->stopped = true;
}

void RoutineRunner::StopAll(Behaviour* owner) {
    ObjectId id = owner->Id();
    for (auto& r : R().routines)
        if (r->owner == id) r->stopped = true;
}

bool RoutineRunner::IsRunning(int id) { return Find(id) != nullptr; }

int RoutineRunner::RunningCount() {
    int n = 0;
    for (auto& r : R().routines) n += r->stopped ? 0 : 1;
    return n;
}

void RoutineRunner::Step() {
    StepAll(false);
    // Invocations by name, in scaled time.
    auto& inv = R().invocations;
    size_t n = inv.size();
    // A called method may add invocations, which can reallocate the vector: hence the index, the
    // fixed count and the copied method name. New ones wait for the next Step.
    for (size_t i = 0; i < n; ++i) {
        if (inv[i].cancelled || Time::GetTime() < inv[i].due) continue;
        auto* b = static_cast<Behaviour*>(Object::Resolve(inv[i].owner));
        if (!b) {
            inv[i].cancelled = true;
            continue;
        }
        std::string method = inv[i].method;
        // The next time counts from the last due time, not from now, so late frames add no drift:
        // due 1.0 with rate 0.5, called at 1.02, is next due at 1.5. The minimum keeps a rate of 0
        // moving forward.
        if (inv[i].rate < 0)
            inv[i].cancelled = true;
        else
            inv[i].due += std::max(inv[i].rate, 1e-4f);
        // On an inactive object a repeating call is skipped but keeps its schedule, while a
        // one-time call still runs.
        if (b->GetGameObject()->ActiveInHierarchy() || inv[i].rate < 0)
            Lifecycle::Call([b, &method] { Reflection::CallMethod(b, method); });
    }
    inv.erase(std::remove_if(inv.begin(), inv.end(), [](const Invocation& v) { return v.cancelled; }), inv.end());
}

void RoutineRunner::StepEndOfFrame() { StepAll(true); }

void RoutineRunner::Invoke(Behaviour* owner, const std::string& method, float delay, float repeat_rate) {
    if (!Reflection::HasMethod(owner, method)) {
        Debug::LogError("Trying to Invoke method: " + owner->TypeName() + "." + method + " couldn't be called.");
        return;
    }
    // A negative delay counts as zero, which makes the call due at the next Step.
    R().invocations.push_back({owner->Id(), method, Time::GetTime() + std::max(delay, 0.0f), repeat_rate, false});
}

void RoutineRunner::CancelInvoke(Behaviour* owner, const std::string* method) {
    for (auto& v : R().invocations)
        if (v.owner == owner->Id() && (!method || v.method == *method)) v.cancelled = true;
}

bool RoutineRunner::IsInvoking(const Behaviour* owner, const std::string* method) {
    for (auto& v : R().invocations)
        if (!v.cancelled && v.owner == owner->Id() && (!method || v.method == *method)) return true;
    return false;
}

// ---- Coroutine handle ----

bool Coroutine::IsRunning() const { return id_ != 0 && RoutineRunner::IsRunning(id_); }

Yield Coroutine::WaitForEnd() const {
    // Captures the id, not the handle, so the wait does not depend on this object's lifetime. Ids
    // start at 1, so an empty handle's wait is over when first checked.
    int id = id_;
    return Until([id] { return !RoutineRunner::IsRunning(id); });
}

// ---- Behaviour's routine and invoke API ----

Coroutine Behaviour::StartCoroutine(std::shared_ptr<Enumerator> routine) { return RoutineRunner::Start(this, std::move(routine)); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return RoutineRunner::Start(this, std::make_shared<Routine>(std::move(routine)));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (routine) RoutineRunner::Stop(routine.Id());
}

void Behaviour::StopCoroutine(const Enumerator* routine) {
    if (routine) RoutineRunner::Stop(this, routine);
}

void Behaviour::StopAllCoroutines() { RoutineRunner::StopAll(this); }

void Behaviour::Invoke(const std::string& method, float delay) { RoutineRunner::Invoke(this, method, delay, -1); }

void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeat_rate) {
    // A negative repeat_rate means a single call, just as in Invoke.
    RoutineRunner::Invoke(this, method, delay, repeat_rate);
}

// A null method name matches all of this behaviour's invocations.
void Behaviour::CancelInvoke() { RoutineRunner::CancelInvoke(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { RoutineRunner::CancelInvoke(this, &method); }
bool Behaviour::IsInvoking() const { return RoutineRunner::IsInvoking(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return RoutineRunner::IsInvoking(this, &method); }

}  // namespace engine
