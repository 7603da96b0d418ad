#pragma once
// Routes pointer input to the UI. The first enabled event system is the current one; each frame
// its input module turns the frame's pointer changes into UI events. It also keeps the selected
// object (the control that takes submit and typed text). A disabled event system sends nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class BaseInputModule;

class EventSystem : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled event system; null when there is none.
    static EventSystem* Current();

    // --- selection ---
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old object and select to the new one; refused (with an error) while a
    // selection is already being changed.
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& data);
    bool AlreadySelecting() const { return selecting_; }
    GameObject* FirstSelectedGameObject() const { return first_selected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { first_selected_ = go; }

    // Pixels a pointer must travel from its press before a drag begins.
    int PixelDragThreshold() const { return drag_threshold_; }
    void SetPixelDragThreshold(int pixels) { drag_threshold_ = pixels; }
    bool SendNavigationEvents() const { return send_navigation_; }
    void SetSendNavigationEvents(bool on) { send_navigation_ = on; }

    // --- queries ---
    // Every raycaster's hits for the pointer, the top one first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Whether the pointer (-1: the mouse; else a finger) is over a UI element right now.
    bool IsPointerOverGameObject(int pointer_id = -1) const;
    BaseInputModule* CurrentInputModule() const;

    // One frame of UI input for the current event system (the UI module's input phase).
    static void ProcessCurrent();

private:
    Ref<GameObject> selected_;
    Ref<GameObject> first_selected_;
    int drag_threshold_ = 10;
    bool send_navigation_ = true;
    bool selecting_ = false;
    bool started_ = false;
};

}  // namespace engine
