#pragma once
// The hooks of the frame phases, one in each named step of engine/core/loop.h, run step by step
// in the order listed there. The loop keeps one set; a test may keep its own.
#include <array>
#include <functional>
#include <string>

#include "engine/core/loop.h"

namespace engine {

class FrameHooks {
public:
    // 0, with an error, when the step already holds a hook.
    int Add(FrameStep step, const std::string& owner, std::function<void()> hook);
    void Remove(int id);
    // The phase's hooks in step order, each guarded. A hook may add or remove hooks: each step
    // is looked at when its turn comes, so a hook removed earlier in the phase does not run.
    void Run(FramePhase phase);
    // One line a hook, in running order: the step's name, then its owner.
    std::string Listing() const;

private:
    struct Hook {
        int id = 0;
        std::string owner;
        std::function<void()> fn;
    };
    std::array<Hook, static_cast<std::size_t>(FrameStep::Count)> steps_;
    int next_id_ = 1;
};

}  // namespace engine
