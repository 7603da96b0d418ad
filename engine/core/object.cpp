/*
 * Ties an object's lifetime to Lifecycle: construction registers it and keeps the returned id,
 * which Resolve turns back into a pointer, and destruction unregisters it.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_manager.h"

namespace engine {

// Derived constructors have not run yet, so Lifecycle gets a pointer to a partly built object.
Object::Object() { id_ = Lifecycle::Register(this); }

Object::~Object() { Lifecycle::Unregister(this); }

void Object::Destroy(Object* obj, float delay) { Lifecycle::ScheduleDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) {
    // Set before DestroyNow, so code run during the removal already sees IsDestroying() as true.
    if (obj) obj->destroying_ = true;
    Lifecycle::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->GetGameObject();
    }
    if (!go) return;
    if (go->GetTransform()->Parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneManager::MoveToDontDestroyOnLoad(go);
}

Object* Object::Resolve(ObjectId id) { return Lifecycle::Resolve(id); }
int Object::LiveCount() { return Lifecycle::LiveCount(); }

}  // namespace engine
