/*
 * Builds the persistent root object and the overlay canvas on demand and keeps each in a
 * function-local static reference. CheckCanvas runs CheckContainer first because the canvas hangs
 * beneath the root. The functions that hand out the root or copy a template run the matching check
 * before they use a reference, while the two Existing functions only look. IsLive decides whether
 * a kept object still counts, so one that is about to be destroyed is replaced instead of reused.
 */
#include "framework/services/service_container.h"

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/data/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "framework/ui/canvas_constructor.h"

namespace QLM {

namespace {

constexpr const char* kContainerName = "ServiceContainer";
constexpr const char* kEventSystemName = "EventSystem";
constexpr const char* kCanvasName = "ServiceCanvas";

engine::Ref<engine::GameObject>& Container() {
    static engine::Ref<engine::GameObject> container;
    return container;
}

engine::Ref<engine::RectTransform>& CanvasContainer() {
    static engine::Ref<engine::RectTransform> canvas_container;
    return canvas_container;
}

}  // namespace

bool IsLive(const engine::Object* obj) {
    if (!obj || !engine::Object::Resolve(obj->Id()) || obj->IsDestroying()) return false;
    const engine::GameObject* go = dynamic_cast<const engine::GameObject*>(obj);
    // A component is judged by the game object it sits on. An object that is neither has no
    // transform to walk, so its own state alone decides.
    if (!go) {
        auto* c = dynamic_cast<const engine::Component*>(obj);
        go = c ? c->GetGameObject() : nullptr;
    }
    // The walk starts at the object's own transform, so a component also counts as gone when its
    // own game object is being destroyed.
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
    events->AddComponent<engine::EventSystem>();
    events->GetTransform()->SetParent(root->GetTransform(), false);
    // Forced active: the services' UI must take input whatever the device reports.
    events->AddComponent<engine::StandaloneInputModule>()->SetForceModuleActive(true);
}

void ServiceContainer::CheckCanvas() {
    CheckContainer();
    auto& canvas_container = CanvasContainer();
    // IsLive also looks at the parents, so a canvas beneath a root that is being destroyed fails
    // here and is built anew beneath the new root.
    if (IsLive(canvas_container.Get())) return;
    engine::RectTransform* rect = nullptr;
    engine::Canvas* canvas = CanvasConstructor::CreateCanvas(kCanvasName, engine::RenderMode::ScreenSpaceOverlay, rect);
    canvas->SetSortingOrder(kCanvasSortingOrder);
    canvas_container = rect;
    rect->SetParent(Container()->GetTransform(), false);
}

engine::RectTransform* ServiceContainer::ExistingCanvas() {
    engine::RectTransform* rect = CanvasContainer().Get();
    return IsLive(rect) ? rect : nullptr;
}

engine::GameObject* ServiceContainer::InstantiateUI(engine::GameObject* original, bool place_first) {
    CheckCanvas();
    engine::GameObject* copy = engine::Instantiate(original, CanvasContainer().Get(), false);
    if (!copy) return nullptr;
    // The anchored position is carried over only when template and copy both have a rect
    // transform; otherwise the copy stays where Instantiate put it.
    auto* from = original ? dynamic_cast<engine::RectTransform*>(original->GetTransform()) : nullptr;
    if (auto* to = dynamic_cast<engine::RectTransform*>(copy->GetTransform()); from && to)
        to->SetAnchoredPosition(from->AnchoredPosition());
    if (place_first) copy->GetTransform()->SetAsFirstSibling();
    return copy;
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
