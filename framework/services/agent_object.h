#pragma once
// Base of every agent: the component through which a static service gets engine callbacks. One
// registered instance per agent type; a second component of the type removes itself when it is
// created, even when the registered one lives on another object.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/resources.h"
#include "framework/services/service_container.h"
#include "framework/services/type_name.h"

namespace QLM {

template <class T>
class AgentObject : public engine::Behaviour {
public:
    // The registered agent, or null. An agent whose destruction is pending counts as gone, so the
    // next call of its service builds a fresh one.
    static T* Agent() {
        T* a = agent_.Get();
        return IsLive(a) ? a : nullptr;
    }
    static bool HasAgent() { return Agent() != nullptr; }

    // Adds the agent to the service host when none is registered.
    static void CheckAgent() {
        if (!Agent()) ServiceContainer::AddComponent<T>();
    }

    // Builds the agent from the template at `path` beneath the service host when none is
    // registered. A missing template, or one that yields no agent, logs a warning and gives false.
    static bool CheckAgent(const std::string& path) {
        return CheckTemplateAgent(path, [](engine::GameObject* original) { return ServiceContainer::Instantiate(original); });
    }

    // As CheckAgent with a path, but the copy goes on the service canvas, beneath its other
    // children when `place_first` is set.
    static bool CheckUIAgent(const std::string& path, bool place_first) {
        return CheckTemplateAgent(path, [place_first](engine::GameObject* original) {
            return ServiceContainer::InstantiateUI(original, place_first);
        });
    }

    // Destroys `obj` after `delay` seconds, except the service host itself.
    static void Destroy(engine::Object* obj, float delay = 0) {
        if (obj && obj == ServiceContainer::Existing()) {
            engine::Debug::LogError("It is impossible to destroy a service container!");
            return;
        }
        engine::Object::Destroy(obj, delay);
    }

    void Awake() final {
        T* current = Agent();
        if (current && current != this) {
            engine::Object::Destroy(this);  // only this component; its object stays
            return;
        }
        agent_ = static_cast<T*>(this);
        registered_ = true;
        OnAgentCreated();
    }

    void OnDestroy() final {
        if (!registered_) return;
        registered_ = false;
        if (agent_.Get() == this) agent_.Reset();
        OnAgentDestroyed();
    }

protected:
    // Names the registered agent directly; null empties the slot. For a service whose newest
    // instance is its agent while older ones live on beside it (the stacked message box).
    static void SetAgent(T* agent) { agent_ = agent; }

    // Called once when this component has become the registered agent.
    virtual void OnAgentCreated() {}
    // Called when the registered agent is destroyed.
    virtual void OnAgentDestroyed() {}

private:
    template <class Place>
    static bool CheckTemplateAgent(const std::string& path, Place&& place) {
        if (Agent()) return true;
        auto* original = engine::Resources::Load<engine::GameObject>(path);
        if (original && original->GetComponentInChildren<T>(true)) {
            engine::GameObject* copy = place(original);
            if (Agent()) return true;
            // The copy's agent did not register (it sits on an inactive part): no half-built agent.
            if (copy) engine::Object::Destroy(copy);
        }
        engine::Debug::LogWarning(::QLM::TypeName<T>() + ": Prefab not found to path " + path);
        return false;
    }

    static inline engine::Ref<T> agent_;
    bool registered_ = false;
};

}  // namespace QLM
