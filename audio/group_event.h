#pragma once
// A plain multicast hook of an audio group. Adding and removing may come from any thread (they
// take a lock); raising is for the main thread and calls each subscriber in a guard that logs an
// exception with the caller's prefix and goes on. Subscribers bound to a destroyed object are
// skipped.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "framework/services/utils.h"

namespace QLM {

template <class... Args>
class GroupEvent {
public:
    using Handler = engine::Action<Args...>;

    GroupEvent& operator+=(const Handler& handler) {
        if (handler.IsEmpty()) return *this;
        std::lock_guard<std::mutex> guard(lock_);
        handlers_.push_back(handler);
        return *this;
    }
    // Removes the last equal subscriber, like removing from a delegate.
    GroupEvent& operator-=(const Handler& handler) {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
        return *this;
    }
    // Every subscriber gone (between tests).
    void Clear() {
        std::lock_guard<std::mutex> guard(lock_);
        handlers_.clear();
    }
    bool HasSubscribers() const {
        std::lock_guard<std::mutex> guard(lock_);
        return std::any_of(handlers_.begin(), handlers_.end(), [](const Handler& h) { return static_cast<bool>(h); });
    }

    void Raise(const std::string& prefix, Args... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard<std::mutex> guard(lock_);
            copy = handlers_;
        }
        for (const Handler& h : copy)
            if (h) Utils::TryCall(prefix, [&] { h(args...); });
    }

private:
    mutable std::mutex lock_;
    std::vector<Handler> handlers_;
};

}  // namespace QLM
