#pragma once
// The enabled components of one kind, in the order they were enabled, for the animation phase's
// pass over them. Components enabled, disabled or destroyed during a pass are safe: the pass walks
// a snapshot of handles and skips what is gone or no longer enabled.
#include <algorithm>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace engine {

template <class T>
class ActiveList {
public:
    static void Add(T* c) {
        if (std::find(List().begin(), List().end(), c) == List().end()) List().push_back(c);
    }
    static void Remove(T* c) { std::erase(List(), c); }

    // Handles of every listed component, in list order; valid until the next call.
    static std::vector<Ref<T>>& Snapshot() {
        static auto* snapshot = new std::vector<Ref<T>>();
        snapshot->assign(List().begin(), List().end());
        return *snapshot;
    }

    // Calls f(component) for each one still active and enabled, each call guarded.
    template <class F>
    static void ForEach(F&& f) {
        for (const Ref<T>& ref : Snapshot())
            if (T* c = ref.Get(); c && c->IsActiveAndEnabled()) Lifecycle::Call([&] { f(c); });
    }

private:
    static std::vector<T*>& List() {
        static auto* list = new std::vector<T*>();
        return *list;
    }
};

}  // namespace engine
