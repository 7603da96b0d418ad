/*
 * Walks a stack of routines with the innermost on top, and each step advances the top one until
 * some routine yields a real wait. Ended routines are popped, nested ones are pushed, and both go
 * on within the same step. The wait is kept for Current, and the step returns false once the stack
 * is empty.
 */
#include "framework/scenes/routine_stack.h"

#include "engine/core/exception.h"

namespace QLM {

namespace {
constexpr size_t kInitialCapacity = 5;
}  // namespace

RoutineStack::RoutineStack(std::shared_ptr<engine::Enumerator> root, OnError policy, ErrorHandler on_error)
    : policy_(policy), on_error_(std::move(on_error)) {
    stack_.reserve(kInitialCapacity);
    if (root) stack_.push_back(std::move(root));
}

bool RoutineStack::MoveNext() {
    // Skipped on the first step, since no wait has been handed out yet.
    if (waiting_ && on_resume) on_resume();
    waiting_ = false;
    auto fail = [this](const std::exception& e) {
        if (on_error_) on_error_(e);
        if (policy_ == OnError::EndAll)
            stack_.clear();
        else
            stack_.pop_back();
    };
    while (!stack_.empty()) {
        std::shared_ptr<engine::Enumerator> top = stack_.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            fail(e);
            continue;
        } catch (...) {
            fail(engine::Exception("Unknown exception"));
            continue;
        }
        if (!more) {
            stack_.pop_back();
            continue;
        }
        if (after_advance) after_advance();
        engine::Yield y = top->Current();
        if (y.kind == engine::Yield::Kind::Nested) {
            // A null nested routine is no wait either: the routine that yielded it is advanced
            // again at once.
            if (y.nested) stack_.push_back(std::move(y.nested));
            continue;  // a nested routine runs within the same step
        }
        current_ = std::move(y);
        waiting_ = true;
        return true;
    }
    return false;
}

}  // namespace QLM
