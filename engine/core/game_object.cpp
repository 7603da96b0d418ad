/*
 * Builds and frees the objects of the scene tree, switches them on and off, and searches the
 * loaded scenes by name, path or tag. An object owns its components and, through its transform,
 * its children, so deleting one frees the whole subtree. Adding a component or changing the active
 * state hands over to Lifecycle, which runs the callbacks. The name and tag searches walk down
 * from AllRoots and turn back at an inactive object, so what they return is active in the
 * hierarchy.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"

namespace engine {

// The transform must go in first: the destructor empties the list from the back and still needs
// transform_ while the other components are freed.
GameObject::GameObject(const std::string& name, std::unique_ptr<Transform> transform) {
    name_ = name;
    if (!transform) transform = std::make_unique<Transform>();
    transform->game_object_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first (their destructors unlink themselves from this transform).
    while (!transform_->children_.empty()) {
        GameObject* child = transform_->children_.back()->GetGameObject();
        // The link is cut on both sides before the delete, so the child's destructor has no parent
        // left to unlink from.
        transform_->children_.pop_back();
        child->transform_->parent_ = nullptr;
        delete child;
    }
    // Components in reverse order of addition; the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::CreateInternal(const std::string& name, std::unique_ptr<Transform> transform, bool in_scene) {
    auto* go = new GameObject(name, std::move(transform));
    // When this is skipped scene_handle_ stays 0, which is what IsAsset tests, and Lifecycle then
    // runs no callbacks for the object.
    if (in_scene) SceneManager::AddRootToActiveScene(go);
    return go;
}

GameObject* GameObject::Create(const std::string& name) { return CreateInternal(name, nullptr, true); }

GameObject* GameObject::CreateAsset(const std::string& name, std::unique_ptr<Transform> transform) {
    return CreateInternal(name, std::move(transform), false);
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->Parent())
        if (!t->GetGameObject()->active_self_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active) return;
    // Callbacks depend on the state in the hierarchy, not on the flag. Under an inactive parent,
    // SetActive(true) gives was = false and now = false, so only the flag changes; Activate
    // reaches this object when the parent is switched on.
    bool was = ActiveInHierarchy();
    active_self_ = active;
    bool now = ActiveInHierarchy();
    if (IsAsset() || was == now) return;
    if (now)
        Lifecycle::Activate(this);
    else
        Lifecycle::Deactivate(this);
}

Scene* GameObject::GetScene() const { return SceneManager::GetSceneByHandle(scene_handle_); }

Component* GameObject::AddComponent(const std::string& type_name) {
    auto c = TypeRegistry::Create(type_name);
    if (!c) {
        Debug::LogError("Can't add component: unknown type '" + type_name + "' on '" + name_ + "'");
        return nullptr;
    }
    return AddComponentInternal(std::move(c));
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner and the list entry are set before ComponentAdded, which reads the owner and may
    // run Awake at once.
    raw->game_object_ = this;
    components_.push_back(std::move(c));
    Lifecycle::ComponentAdded(raw);
    return raw;
}

std::vector<GameObject*> GameObject::AllRoots() {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* go : scene->RootObjects()) out.push_back(go);
    return out;
}

GameObject* GameObject::Find(const std::string& name_or_path) {
    std::string path = name_or_path;
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    if (path.empty()) return nullptr;
    // "/Canvas/Panel" becomes "Canvas/Panel" with slash = 6: the root must be named "Canvas", and
    // its transform looks up "Panel".
    auto slash = path.find('/');
    for (GameObject* root : AllRoots()) {
        if (!root->ActiveSelf()) continue;
        if (slash != std::string::npos) {
            // A path starts at a root object.
            if (root->Name() != path.substr(0, slash)) continue;
            Transform* t = root->transform_->Find(path.substr(slash + 1));
            if (t && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
            // Another root may bear the same name, so a miss here does not end the search.
            continue;
        }
        // A plain name matches any active object, breadth first.
        std::vector<GameObject*> level{root};
        while (!level.empty()) {
            std::vector<GameObject*> next;
            for (GameObject* g : level) {
                if (!g->ActiveSelf()) continue;
                if (g->Name() == path) return g;
                for (Transform* t : g->transform_->Children()) next.push_back(t->GetGameObject());
            }
            level.swap(next);
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->ActiveSelf()) return;
        if (g->tag_ == tag) out.push_back(g);
        for (Transform* t : g->transform_->Children()) walk(t->GetGameObject());
    };
    for (GameObject* root : AllRoots()) walk(root);
    return out;
}

}  // namespace engine
