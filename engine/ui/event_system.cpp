/*
 * Keeps the list of enabled event systems and runs one frame of input for the first usable one
 * through ProcessCurrent, which hands over to that system's input module. RaycastAll gathers the
 * hits of every raycaster into one list and orders it with Above, the topmost hit first. Selection
 * changes send deselect and select events under a flag that blocks nested changes.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/camera.h"
#include "engine/ui/base_input_module.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/execute_events.h"

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Systems() {
    // Allocated once and not freed, so the list outlives static destruction at exit.
    static auto* list = new std::vector<Ref<EventSystem>>();
    return *list;
}

// Overlays above everything else, then sorting layers and orders, then drawing depth within one
// canvas, then nearness.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        Camera* ca = a.module->EventCamera();
        Camera* cb = b.module->EventCamera();
        if (ca && cb && ca != cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
        // A graphic raycaster reports INT_MIN for a canvas that is not a screen overlay, so
        // overlays win here and two other canvases tie and fall through.
        if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
            return a.module->SortOrderPriority() > b.module->SortOrderPriority();
        if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
            return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a running number within one root canvas, so it says nothing between hits from
    // different roots.
    if (a.depth != b.depth && a.module->RootKey() == b.module->RootKey()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}
}  // namespace

GameObject* BaseEventData::SelectedObject() const { return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr; }

void EventSystem::Reflect(FieldVisitor& f) {
    f("firstSelectedGameObject", first_selected_);
    f("sendNavigationEvents", send_navigation_);
    f("pixelDragThreshold", drag_threshold_);
}

void EventSystem::OnEnable() {
    auto& list = Systems();
    // Clears dead references and an earlier entry of this system. Enabling again therefore puts it
    // at the end, behind systems that stayed enabled.
    std::erase_if(list, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    list.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

EventSystem* EventSystem::Current() {
    for (auto& e : Systems())
        if (EventSystem* s = e.Get(); s && s->IsActiveAndEnabled()) return s;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data(this);
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    if (selecting_) {
        Debug::LogError("Attempting to select " + (go ? go->Name() : std::string("nothing")) + " while already selecting an object.");
        return;
    }
    if (go == selected_.Get()) return;
    // Covers both handler calls: an OnDeselect or OnSelect that tries to select is refused. During
    // OnDeselect the old object is still the selected one; during OnSelect the new one is.
    selecting_ = true;
    if (GameObject* old = selected_.Get()) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    if (go) ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::All()) r->Raycast(data, results);
    // The gathering order is the last tie-breaker in Above, so it must be set before the sort.
    // Afterwards the index is rewritten as the final rank, 0 being the top.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::stable_sort(results.begin(), results.end(), Above);
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

BaseInputModule* EventSystem::CurrentInputModule() const {
    for (auto* m : GetGameObject()->GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) return m;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointer_id) const {
    BaseInputModule* module = CurrentInputModule();
    return module && module->IsPointerOverGameObject(pointer_id);
}

void EventSystem::ProcessCurrent() {
    EventSystem* system = Current();
    if (!system) return;
    if (!system->started_) {
        // Set even when no first object is given, so one assigned after the first processed frame
        // is not selected automatically.
        system->started_ = true;
        if (GameObject* first = system->first_selected_.Get()) system->SetSelectedGameObject(first);
    }
    if (BaseInputModule* module = system->CurrentInputModule()) Lifecycle::Call([&] { module->Process(); });
}

}  // namespace engine
