#pragma once
// Internal to engine: the bookkeeping of component lifecycles (activation and deactivation walks,
// the start queue, the update list and deferred destruction).
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

class Lifecycle {
public:
    // Runs Awake/OnEnable for the subtree that just became active in the hierarchy.
    static void Activate(GameObject* root);
    // Runs OnDisable for the subtree that is about to become inactive; ends its routines.
    static void Deactivate(GameObject* root);
    // A component was added to a live object.
    static void ComponentAdded(Component* c);
    static void BehaviourEnabledChanged(Behaviour* b, bool enabled);

    // Calls into components are guarded: an exception is logged and the frame goes on.
    static void Guard(const std::function<void()>& call);
    template <class F>
    static void Call(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogCallbackException(e);
        } catch (...) {
            LogUnknownException();
        }
    }

    // Frame phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    // Every behaviour of a live, active object (for application events and GUI passes).
    static void ForEachActiveBehaviour(const std::function<void(Behaviour*)>& f);

    // Destruction.
    static void ScheduleDestroy(Object* obj, float delay);
    static void ProcessDestroys();  // end of frame: due delayed ones and every marked one
    static void DestroyNow(Object* obj);
    static bool HasPending();

    // Registration of live objects in the slot table.
    static ObjectId Register(Object* obj);
    static void Unregister(Object* obj);
    static Object* Resolve(ObjectId id);
    static int LiveCount();

    static void LogCallbackException(const std::exception& e);
    static void LogUnknownException();

private:
    static void ForEachUpdating(const std::function<void(Behaviour*)>& f, bool started_only);
    static void AddToUpdates(Behaviour* b);
    static void RemoveFromUpdates(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    static void DestroyGameObject(GameObject* go);
    static void DestroyComponent(Component* c);
};

}  // namespace engine
