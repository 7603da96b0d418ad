#pragma once
// What the event system hands to UI handlers: the base data of every event, one raycast hit, and
// the state of one pointer (a finger or the mouse) from press to release.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace engine {

class EventSystem;
class BaseRaycaster;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    // A handler that takes the event for itself marks it used.
    void Use() { used = true; }
    void Reset() { used = false; }
    // The event system's selected object at the time of the call.
    GameObject* SelectedObject() const;

    EventSystem* eventSystem = nullptr;
    bool used = false;
};

// One hit of a raycast; valid while its object lives.
struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    // Its place in the list of hits, top first.
    int index = 0;
    // Drawing order inside its canvas: higher is drawn later, so it is on top.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }

    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Screen pixels, origin at the lower left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    // The object under the pointer (enter/exit), and every object it is inside of.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The handler that received the press, and the object actually hit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool useDragThreshold = true;
    bool dragging = false;
};

}  // namespace engine
