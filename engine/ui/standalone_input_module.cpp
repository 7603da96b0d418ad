/*
 * Turns the frame's pointer samples into hover, press, click, drag and drop events for game
 * objects. Each pointer id has a PointerEventData that lives across frames: ProcessPointer
 * refreshes its position and raycast, then the sample's phase picks the step. ProcessPress records
 * the press and drag targets, ProcessDrag and ProcessRelease work on those, and
 * HandlePointerExitAndEnter keeps the list of hovered objects. Ids from 0 up are fingers, whose
 * data is dropped on release; negative ids keep theirs.
 */
#include "engine/ui/standalone_input_module.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_input.h"

namespace engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;

// Climbs from a to the first transform that b lies under. Null, for separate trees or a missing
// object, lets the caller's walk run up to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->GetTransform(); t; t = t->Parent())
        if (b->GetTransform()->IsChildOf(t)) return t->GetGameObject();
    return nullptr;
}
}  // namespace

void StandaloneInputModule::Reflect(FieldVisitor& f) { f("forceModuleActive", force_module_active_); }

void StandaloneInputModule::OnDisable() {
    // Pointers in flight leave what they were over.
    for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(*data, nullptr);
    // A finger still held now has no data afterwards, so its later moves and its release are
    // ignored until it presses again.
    pointers_.clear();
}

PointerEventData* StandaloneInputModule::GetPointerData(int pointer_id) const {
    auto it = pointers_.find(pointer_id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& StandaloneInputModule::DataFor(int pointer_id, bool& created) {
    // operator[] adds an empty slot for an unknown id, and that emptiness is what marks the
    // pointer as new.
    auto& slot = pointers_[pointer_id];
    created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = pointer_id;
    }
    return *slot;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointer_id) const {
    PointerEventData* data = GetPointerData(pointer_id);
    return data && data->pointerEnter;
}

void StandaloneInputModule::Process() {
    EventSystem* system = GetEventSystem();
    if (!system) return;
    // The selected object gets its update before the pointer samples, which may change the
    // selection.
    if (GameObject* selected = system->CurrentSelectedGameObject()) {
        BaseEventData data(system);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    for (const PointerSample& sample : UiInput::ThisFrame()) {
        if (!IsActiveAndEnabled() || !system->IsActiveAndEnabled()) break;  // a handler switched us off
        ProcessPointer(sample);
    }
}

void StandaloneInputModule::ProcessPointer(const PointerSample& sample) {
    EventSystem* system = GetEventSystem();
    if (!system) return;
    bool created = false;
    // A finger that is not down has no state; a stray move or release of one is ignored.
    if (sample.id >= 0 && sample.phase != PointerPhase::Began && !GetPointerData(sample.id)) return;
    PointerEventData& data = DataFor(sample.id, created);
    data.eventSystem = system;
    data.Reset();
    // Must run before the position is overwritten: from (100, 100) to (110, 104) the delta is (10,
    // 4). A new pointer or a fresh press has no movement to measure, so it starts at zero.
    data.delta = created || sample.phase == PointerPhase::Began ? Vector2::Zero : sample.position - data.position;
    data.position = sample.position;
    data.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> hits;
    system->RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    switch (sample.phase) {
        case PointerPhase::Began: ProcessPress(data, over); break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            HandlePointerExitAndEnter(data, over);
            ProcessDrag(data);
            break;
        case PointerPhase::Hover: HandlePointerExitAndEnter(data, over); break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            ProcessRelease(data, over, sample.phase == PointerPhase::Canceled);
            // A lifted finger is over nothing, so it leaves all it hovered. The erase destroys
            // what `data` refers to, so nothing may use it after that.
            if (sample.id >= 0) {
                HandlePointerExitAndEnter(data, nullptr);
                pointers_.erase(sample.id);
            }
            break;
    }
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* over, BaseEventData& data) {
    EventSystem* system = GetEventSystem();
    GameObject* select_handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Pressing empty space or another control drops the selection, while pressing the selected one
    // keeps it. This comes before OnPointerDown, in which the pressed control may select itself.
    if (select_handler != system->CurrentSelectedGameObject()) system->SetSelectedGameObject(nullptr, data);
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::Zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    // A finger has no hover phase before it lands, so the enter events are sent here, ahead of the
    // pointer down.
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not pointer down still becomes the press target, otherwise
    // ProcessRelease could never click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::UnscaledTime();
    // For a pointer whose data is kept, presses on the same object less than 0.3 seconds apart
    // count 1, 2, 3; a slower press or another object starts again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.lastPress = pressed;
    // The drag target is looked up separately from the press target, so the two can differ, as
    // with a button inside a draggable area. The handler called next may clear useDragThreshold,
    // which is why that was set earlier.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void StandaloneInputModule::ProcessRelease(PointerEventData& data, GameObject* over, bool canceled) {
    // Pointer up is sent even for a canceled pointer, so the pressed object doesn't stay held
    // down.
    if (GameObject* pressed = data.pointerPress.Get()) ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    GameObject* click_handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again, because the OnPointerUp handler may have changed it.
    GameObject* pressed = data.pointerPress.Get();
    // A click needs the release to find the same click handler that was pressed; sliding off to
    // another object gives none. A drop is only considered when there was no click.
    if (!canceled && pressed && pressed == click_handler && data.eligibleForClick)
        ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    else if (!canceled && data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The end of the drag follows the drop and is also sent on cancel. The dragging flag is
    // cleared only afterwards, so both handlers still see it set.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(GetEventSystem()->PixelDragThreshold());
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        bool far_enough = (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far_enough) return;
        ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // Once another object takes over the drag, the pressed one is released and loses its click, so
    // dragging a list by one of its buttons doesn't press the button. If both are the same object,
    // the press goes on.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* target = data.pointerDrag.Get()) ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag);
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* new_enter) {
    // Without an old or a new object there is no shared parent to stop at, so everything hovered
    // is left.
    if (!new_enter || !data.pointerEnter) {
        // Works on a copy, so a handler that changes the hovered list can't disturb the loop.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* go = h.Get()) ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!new_enter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* old_enter = data.pointerEnter.Get();
    if (old_enter == new_enter) return;
    // Parents that hold both objects get neither exit nor enter. Going from root/A/x to root/B/y
    // sends exit to x and A, then enter to y and B, and root stays hovered.
    GameObject* common = CommonRoot(old_enter, new_enter);
    for (Transform* t = old_enter ? old_enter->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (go == common) break;
        ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
        // Entries whose object no longer exists are removed along with the one just left.
        std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go || !h; });
    }
    data.pointerEnter = new_enter;
    for (Transform* t = new_enter->GetTransform(); t; t = t->Parent()) {
        GameObject* go = t->GetGameObject();
        if (go == common) break;
        ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
    }
}

}  // namespace engine
