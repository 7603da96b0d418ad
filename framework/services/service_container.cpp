#include "framework/services/service_container.h"

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/data/instantiate.h"

namespace QLM {

namespace {

constexpr const char* kContainerName = "ServiceContainer";
constexpr const char* kEventSystemName = "EventSystem";

engine::Ref<engine::GameObject>& Container() {
    static engine::Ref<engine::GameObject> container;
    return container;
}

}  // namespace

bool IsLive(const engine::Object* obj) {
    if (!obj || !engine::Object::Resolve(obj->Id()) || obj->IsDestroying()) return false;
    const engine::GameObject* go = dynamic_cast<const engine::GameObject*>(obj);
    if (!go) {
        auto* c = dynamic_cast<const engine::Component*>(obj);
        go = c ? c->GetGameObject() : nullptr;
    }
    for (const engine::Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        if (t->GetGameObject()->IsDestroying()) return false;
    return true;
}

void ServiceContainer::CheckContainer() {
    auto& container = Container();
    if (IsLive(container.Get())) return;
    engine::GameObject* root = engine::GameObject::Create(kContainerName);
    engine::Object::DontDestroyOnLoad(root);
    container = root;
    engine::GameObject* events = engine::GameObject::Create(kEventSystemName);
    events->GetTransform()->SetParent(root->GetTransform(), false);
    // UI seam: the UI toolkit's EventSystem and a StandaloneInputModule with its
    // force-module-active switch on are added to `events` here.
}

engine::GameObject* ServiceContainer::GetGameObject() {
    CheckContainer();
    return Container().Get();
}

engine::GameObject* ServiceContainer::Existing() {
    engine::GameObject* root = Container().Get();
    return IsLive(root) ? root : nullptr;
}

engine::GameObject* ServiceContainer::Instantiate(engine::GameObject* original) {
    return engine::Instantiate(original, GetGameObject()->GetTransform(), false);
}

}  // namespace QLM
