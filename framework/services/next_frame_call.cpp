/*
 * Collects actions under a lock and runs them later from the frame loop. Adding appends to one
 * list and raises a flag; the drain moves that list into a second one and works through it
 * unlocked, so actions may queue more work without waiting on the drain. Both lists keep their
 * storage between frames.
 */
#include "framework/services/next_frame_call.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr size_t kInitialCapacity = 8;

struct Queue {
    Queue() {
        queue.reserve(kInitialCapacity);
        buffer.reserve(kInitialCapacity);
    }
    std::recursive_mutex lock;  // re-entrant: Add, AddOneTimeCall and Contains nest
    std::vector<NextFrameCall::Callback> queue;   // added since the last drain
    std::vector<NextFrameCall::Callback> buffer;  // the drain in progress; main thread only
    std::atomic<bool> pending{false};
};

Queue& Q() {
    static Queue* q = new Queue();  // never freed: another thread may still add while the process ends
    return *q;
}

}  // namespace

bool NextFrameCall::HandleEditor(const Callback& action) {
    if (!action.IsEmpty()) return false;
    engine::Debug::LogError("NextFrameCall Add empty Action");
    return true;
}

void NextFrameCall::Add(const Callback& action) {
    if (HandleEditor(action)) return;
    auto& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    q.queue.push_back(action);
    q.pending.store(true, std::memory_order_seq_cst);
}

void NextFrameCall::AddOneTimeCall(const Callback& action) {
    if (HandleEditor(action)) return;
    auto& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    // Checked with the lock already held, so two threads adding equal actions cannot both find the
    // queue without one.
    if (Contains(action)) return;
    q.queue.push_back(action);
    q.pending.store(true, std::memory_order_seq_cst);
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(Callback(&engine::Prefs::Save)); }

// Looks only at the waiting queue, not at the drain in progress, so a running action can queue
// itself again for the next frame.
bool NextFrameCall::Contains(const Callback& action) {
    auto& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    return std::find(q.queue.begin(), q.queue.end(), action) != q.queue.end();
}

void NextFrameCall::Drain() {
    auto& q = Q();
    // Lets an idle frame finish without taking the lock.
    if (!q.pending.load(std::memory_order_seq_cst)) return;
    {
        std::lock_guard<std::recursive_mutex> guard(q.lock);
        if (q.queue.empty()) return;
        q.buffer.insert(q.buffer.end(), std::make_move_iterator(q.queue.begin()), std::make_move_iterator(q.queue.end()));
        q.queue.clear();
        // Lowered while the lock is held: an action added earlier has been moved already, and a
        // later one raises the flag again. Lowering it after unlocking could hide a new action.
        q.pending.store(false, std::memory_order_seq_cst);
    }
    // The count is read anew each time; only this thread touches the buffer.
    for (size_t i = 0; i < q.buffer.size(); ++i) {
        const Callback& action = q.buffer[i];
        // Tested just before the call, because an earlier action in the same drain may have
        // destroyed the object.
        if (action.IsDead()) continue;
        Utils::TryCall("NextFramecall", [&] { action(); });
    }
    q.buffer.clear();
}

void NextFrameCall::Reset() {
    auto& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    q.queue.clear();
    q.buffer.clear();
    q.pending.store(false, std::memory_order_seq_cst);
}

}  // namespace QLM
