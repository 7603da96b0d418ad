#pragma once
// Runs a routine together with the routines it nests, all within one engine step, so that an
// exception at any level is seen here instead of ending the engine routine that runs it. The
// engine only ever sees the waits (frames, seconds, end of frame) the routines yield.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace QLM {

class RoutineStack : public engine::Enumerator {
public:
    enum class OnError {
        DropLevel,  // the failing routine is abandoned and the one that nested it goes on
        EndAll,     // the whole stack ends
    };
    using ErrorHandler = std::function<void(const std::exception&)>;

    RoutineStack(std::shared_ptr<engine::Enumerator> root, OnError policy, ErrorHandler on_error);

    // After every advance of a routine that has not ended.
    std::function<void()> after_advance;
    // When the engine resumes the stack after one of its waits.
    std::function<void()> on_resume;

    bool MoveNext() override;
    engine::Yield Current() const override { return current_; }

private:
    std::vector<std::shared_ptr<engine::Enumerator>> stack_;
    OnError policy_;
    ErrorHandler on_error_;
    engine::Yield current_;
    bool waiting_ = false;
};

}  // namespace QLM
