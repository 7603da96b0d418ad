#pragma once
// A named node of the scene tree: active flag, layer, tag, a Transform and an ordered list of
// components. Children are reached through the transform.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or in no scene while none is loaded).
    static GameObject* Create(const std::string& name = "GameObject");
    // Same, with a transform of a derived type (a UI rect).
    template <class TTransform>
    static GameObject* CreateWith(const std::string& name) {
        return CreateInternal(name, std::make_unique<TTransform>(), true);
    }
    // An object that belongs to no scene and gets no callbacks: the parts of a loaded template.
    static GameObject* CreateAsset(const std::string& name, std::unique_ptr<Transform> transform = nullptr);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    void SetName(const std::string& name) override { name_ = name; }

    bool ActiveSelf() const { return active_self_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // The scene the object belongs to; null for template parts.
    Scene* GetScene() const;
    int SceneHandle() const { return scene_handle_; }
    bool IsAsset() const { return scene_handle_ == 0; }

    // Components. Adding to an active object runs Awake and OnEnable at once; to an inactive one,
    // when it becomes active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponentInternal(std::move(c));
        return raw;
    }
    // By registered type name; null (with an error) when unknown.
    Component* AddComponent(const std::string& type_name);
    Component* AddComponentInternal(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_->ChildCount(); ++i) {
            GameObject* child = transform_->GetChild(i)->GetGameObject();
            if (!include_inactive && !child->ActiveSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, include_inactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->Parent())
            if (auto* c = t->GetGameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Lookups over the loaded scenes (active objects only).
    static GameObject* Find(const std::string& name_or_path);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // Every component of type T on active objects of the loaded scenes, in scene order.
    template <class T>
    static T* FindObjectOfType(bool include_inactive = false) {
        for (GameObject* root : AllRoots())
            if (auto* t = root->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool include_inactive = false) {
        std::vector<T*> out;
        for (GameObject* root : AllRoots()) root->CollectInChildren<T>(out, include_inactive);
        return out;
    }
    static std::vector<GameObject*> AllRoots();

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneManager;
    GameObject(const std::string& name, std::unique_ptr<Transform> transform);
    static GameObject* CreateInternal(const std::string& name, std::unique_ptr<Transform> transform, bool in_scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (int i = 0; i < transform_->ChildCount(); ++i) {
            GameObject* child = transform_->GetChild(i)->GetGameObject();
            if (!include_inactive && !child->ActiveSelf()) continue;
            child->CollectInChildren<T>(out, include_inactive);
        }
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;  // components_[0]
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_handle_ = 0;
    bool active_self_ = true;
};

template <class T>
T* Component::GetComponent() const {
    return game_object_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return game_object_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool include_inactive) const {
    return game_object_->GetComponentInChildren<T>(include_inactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return game_object_->GetComponentInParent<T>();
}

}  // namespace engine
