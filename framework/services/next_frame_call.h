#pragma once
// Actions for the next frame, and the one entry other threads may use. The queue is drained every
// frame by the frame loop itself (RegisterFrameworkModule hooks it in), so adding never has to
// create anything, from whichever thread it comes.
//
// The only lock of the system guards the queue: adding takes it, appends and sets the pending flag;
// the drain reads the flag without the lock, takes the lock only to swap the queue into its own
// list, then runs each action outside the lock in its own guard.
#include "engine/core/action.h"

namespace QLM {

class NextFrameCall {
public:
    using Callback = engine::Action<>;

    // Queues the action for the next frame. Any thread.
    static void Add(const Callback& action);
    // Queues the action unless an equal one (same object and method) is already queued. Any thread.
    static void AddOneTimeCall(const Callback& action);
    // Saves the preference store on the next frame, once however often it is asked. Any thread.
    static void SavePrefs();
    // Whether an equal action is queued.
    static bool Contains(const Callback& action);
    // True, with an error, when the action is empty.
    static bool HandleEditor(const Callback& action);

    // The per-frame drain: runs what was queued before it began, in the order of adding; what the
    // actions add runs on the following frame. Actions bound to objects that are gone are skipped.
    static void Drain();
    // Drops whatever is queued (between tests). Main thread.
    static void Reset();
};

}  // namespace QLM
