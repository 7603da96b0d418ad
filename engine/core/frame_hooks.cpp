/*
 * Keeps at most one hook for each frame step and runs those of a requested phase in the order of
 * kFrameSteps. Add claims a free slot and returns the id that Remove needs to free it; a step
 * already taken keeps its first hook and the newcomer is logged as an error.
 */
#include "engine/core/frame_hooks.h"

#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"

namespace engine {

int FrameHooks::Add(FrameStep step, const std::string& owner, std::function<void()> hook) {
    Hook& slot = steps_[static_cast<std::size_t>(step)];
    if (slot.fn) {
        Debug::LogError(std::string("Loop: the step ") + StepInfo(step).name + " already runs '" + slot.owner +
                        "'; the hook of '" + owner + "' is not installed");
        // 0 means nothing was installed; Remove ignores it, so a caller can pass the result back
        // unchecked.
        return 0;
    }
    slot = {next_id_, owner, std::move(hook)};
    return next_id_++;
}

void FrameHooks::Remove(int id) {
    if (id == 0) return;
    for (Hook& slot : steps_)
        if (slot.id == id) slot = {};
}

void FrameHooks::Run(FramePhase phase) {
    for (const FrameStepInfo& info : kFrameSteps) {
        if (info.phase != phase) continue;
        const Hook& slot = steps_[static_cast<std::size_t>(info.step)];
        if (!slot.fn) continue;
        // A copy: the hook may remove itself while it runs.
        std::function<void()> fn = slot.fn;
        Lifecycle::Call(fn);
    }
}

std::string FrameHooks::Listing() const {
    std::string out;
    // Follows the same table as Run, so the lines appear in table order, with unhooked steps left
    // out.
    for (const FrameStepInfo& info : kFrameSteps) {
        const Hook& slot = steps_[static_cast<std::size_t>(info.step)];
        if (slot.fn) out += std::string(info.name) + "  " + slot.owner + "\n";
    }
    return out;
}

}  // namespace engine
