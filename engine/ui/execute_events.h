#pragma once
// Sending one UI event to one object, or to the nearest handler above it. Every handler call is
// guarded: an exception is logged and the event system carries on.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls `fn` on every active and enabled handler of kind H on the object; false when it has none.
    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
        std::vector<Ref<Component>> handlers;
        CollectHandlers<H>(target, handlers);
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c) continue;
            H* h = dynamic_cast<H*>(c);
            Lifecycle::Call([&] { (h->*fn)(data); });
        }
        return !handlers.empty();
    }

    // Sends to the nearest object, from `root` up, with a handler of kind H; that object, or null.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute(handler, data, fn);
        return handler;
    }

    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        if (!root) return nullptr;
        for (Transform* t = root->GetTransform(); t; t = t->Parent())
            if (CanHandleEvent<H>(t->GetGameObject())) return t->GetGameObject();
        return nullptr;
    }

    template <class H>
    static bool CanHandleEvent(GameObject* go) {
        std::vector<Ref<Component>> handlers;
        CollectHandlers<H>(go, handlers);
        return !handlers.empty();
    }

private:
    template <class H>
    static void CollectHandlers(GameObject* go, std::vector<Ref<Component>>& out) {
        if (!go || go->IsDestroying() || !go->ActiveInHierarchy()) return;
        for (auto& c : go->Components()) {
            if (!dynamic_cast<H*>(c.get())) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
            out.emplace_back(c.get());
        }
    }
};

}  // namespace engine
