#pragma once
// An event with an ordered list of registrations. The same handler may be registered more than
// once and is then called once per registration; Remove takes away its most recent registration.
// Each handler runs in its own guard: one that throws is logged and the next still runs, so a
// faulty listener cannot stop the change that raised the event.
#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/debug.h"

namespace game {

template <class... A>
class MulticastEvent {
public:
    void Add(engine::Action<A...> handler) {
        if (!handler.IsEmpty()) handlers_.push_back(std::move(handler));
    }
    void Remove(const engine::Action<A...>& handler) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    int Count() const { return static_cast<int>(handlers_.size()); }

    // Handlers added or removed while raising take effect from the next raise.
    void Invoke(A... args) const {
        auto handlers = handlers_;
        for (const auto& h : handlers) {
            try {
                h(args...);
            } catch (const std::exception& e) {
                engine::Debug::LogException(e);
            }
        }
    }

private:
    std::vector<engine::Action<A...>> handlers_;
};

}  // namespace game
