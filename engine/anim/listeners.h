#pragma once
// Listeners of one kind of notice (a track entry's end, a director's stop), called in the order
// they were added.
#include <vector>

#include "engine/core/action.h"
#include "engine/core/lifecycle.h"

namespace engine {

// Added actions equal to one already there are not added again.
template <class... A>
class Listeners {
public:
    void Add(Action<A...> a) {
        for (const auto& x : list_)
            if (x == a) return;
        list_.push_back(std::move(a));
    }
    void Remove(const Action<A...>& a) { std::erase(list_, a); }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    // Each listener in a guard: one that throws is logged and the others still run.
    void Invoke(A... args) const;

private:
    std::vector<Action<A...>> list_;
};

template <class... A>
void Listeners<A...>::Invoke(A... args) const {
    if (list_.empty()) return;
    auto copy = list_;  // a listener may add or remove listeners
    for (const auto& a : copy) Lifecycle::Call([&] { a(args...); });
}

}  // namespace engine
