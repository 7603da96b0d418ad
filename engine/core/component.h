#pragma once
// A component belongs to one GameObject. The engine calls its lifecycle hooks; Behaviour adds the
// enabled switch and the per-frame callbacks.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

class Component : public Object {
public:
    GameObject* GetGameObject() const { return game_object_; }
    Transform* GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Components without an enabled switch count as always enabled.
    virtual bool IsEnabledSelf() const { return true; }

    // The registered type name (scene files, dumps); the C++ name when unregistered.
    std::string TypeName() const;

    // The one list of serialized fields and callable-by-name methods.
    virtual void Reflect(FieldVisitor&) {}

    // Lifecycle, called by the engine only while the object is active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    bool HasAwoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* game_object_ = nullptr;
    bool awoken_ = false;
    bool enabled_called_ = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
