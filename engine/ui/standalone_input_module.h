#pragma once
// The input module for mouse and touch. Per pointer: a press goes to the nearest pointer-down
// handler above the hit object (or, without one, the nearest click handler); a release sends
// pointer-up to it and, when the release is over the same handler and no drag came between, a
// click. Moving past the drag threshold begins a drag on the nearest drag handler; the pressed
// control then gets its pointer-up and no click. Enter and exit follow the object under the
// pointer; a finger leaves everything when it lifts.
#include <map>
#include <memory>

#include "engine/ui/base_input_module.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_sample.h"

namespace engine {

class StandaloneInputModule : public BaseInputModule {
public:
    void Reflect(FieldVisitor& f) override;
    void OnDisable() override;

    // Kept for scene data: the module works whether or not input devices were detected.
    bool ForceModuleActive() const { return force_module_active_; }
    void SetForceModuleActive(bool on) { force_module_active_ = on; }

    // Sends the selected object its update, then handles the frame's pointer samples.
    void Process() override;
    // One pointer change, handled at once.
    void ProcessPointer(const PointerSample& sample);
    bool IsPointerOverGameObject(int pointer_id) const override;
    // The state of a pointer; null when it is not down (a finger) or never seen (the mouse).
    PointerEventData* GetPointerData(int pointer_id) const;

private:
    PointerEventData& DataFor(int pointer_id, bool& created);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* new_enter);
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);

    bool force_module_active_ = false;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
};

}  // namespace engine
