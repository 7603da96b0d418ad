#pragma once
// The framework's multicast event. Every subscriber is called in its own guard: one that throws is
// logged and dropped, and the others still run. A subscriber whose object is gone is dropped
// without a call.
//
// During a raise the list may change: a subscriber removed during the raise (by itself or by
// another) is not called any more, one added during the raise is first called by the next raise.
// Removed entries are only marked while a raise runs and erased once the outermost raise ends, so
// the walk never steps on a freed node.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/core/action.h"
#include "framework/services/utils.h"

namespace QLM {

template <class... Args>
class SafeEvent {
public:
    using Handler = engine::Action<Args...>;

    // Appends unless an equal subscriber (same object and method) is already listed; an empty
    // action changes nothing.
    void Add(const Handler& handler) {
        if (handler.IsEmpty() || FindLive(handler) != nodes_.end()) return;
        nodes_.push_back({handler, serial_, State::Live});
    }
    // Removes the first equal subscriber; a former subscriber still waiting in a running
    // InvokeAndClear is not called then either.
    void Remove(const Handler& handler) {
        auto it = FindLive(handler);
        if (it == nodes_.end()) {
            for (it = nodes_.begin(); it != nodes_.end(); ++it)
                if (it->state == State::Clearing && it->handler == handler) break;
        }
        if (it != nodes_.end()) MarkRemoved(it);
    }
    SafeEvent& operator+=(const Handler& handler) {
        Add(handler);
        return *this;
    }
    SafeEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    // Subscribers whose object still lives.
    int Count() const {
        int n = 0;
        for (const auto& node : nodes_) n += node.state == State::Live && !node.handler.IsDead() ? 1 : 0;
        return n;
    }
    explicit operator bool() const { return Count() > 0; }

    // Calls every subscriber in the order of subscription.
    void Invoke(Args... args) {
        const std::uint64_t raise = ++serial_;
        ++depth_;
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
            if (it->state != State::Live || it->added >= raise) continue;
            if (it->handler.IsDead()) {
                MarkRemoved(it);
                continue;
            }
            Handler handler = it->handler;  // the node may be marked while it runs
            if (!Utils::TryCall(kLogPrefix, [&] { handler(args...); })) MarkRemoved(it);
        }
        EndRaise();
    }

    // Empties the event, then calls every former subscriber once; subscriptions made meanwhile
    // (also by the subscribers being called) belong to the emptied event. Errors are logged and
    // nobody is dropped for them.
    void InvokeAndClear(Args... args) {
        if (nodes_.empty()) return;
        ++serial_;
        std::vector<typename std::list<Node>::iterator> former;
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
            if (it->state != State::Live) continue;
            it->state = State::Clearing;
            former.push_back(it);
        }
        ++depth_;
        for (auto it : former) {
            if (it->state != State::Clearing) continue;  // removed by an earlier subscriber
            it->state = State::Removed;
            if (it->handler.IsDead()) continue;
            Handler handler = it->handler;
            Utils::TryCall(kLogPrefix, [&] { handler(args...); });
        }
        EndRaise();
    }

    void Clear() {
        // Outside a raise MarkRemoved erases the node, so the walk steps on first.
        for (auto it = nodes_.begin(); it != nodes_.end();) MarkRemoved(it++);
    }

private:
    static constexpr const char* kLogPrefix = "SafeEvent";
    enum class State { Live, Clearing, Removed };
    struct Node {
        Handler handler;
        std::uint64_t added;  // the raise serial at the time of subscription
        State state;
    };
    using Iterator = typename std::list<Node>::iterator;

    Iterator FindLive(const Handler& handler) {
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it)
            if (it->state == State::Live && it->handler == handler) return it;
        return nodes_.end();
    }
    void MarkRemoved(Iterator it) {
        if (depth_ > 0)
            it->state = State::Removed;
        else
            nodes_.erase(it);
    }
    void EndRaise() {
        if (--depth_ > 0) return;
        nodes_.remove_if([](const Node& n) { return n.state == State::Removed; });
    }

    std::list<Node> nodes_;
    std::uint64_t serial_ = 0;
    int depth_ = 0;
};

}  // namespace QLM
