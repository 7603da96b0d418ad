#pragma once
// Something the event system can ask what lies under a pointer. Enabled raycasters register
// themselves; the event system merges their hits, top first.
#include <climits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Camera;

class BaseRaycaster : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Appends its hits for the pointer, top first.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    // Hits of a raycaster with a higher priority come first (screen overlays above the world).
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    // The camera its hits are seen through; null for screen overlays.
    virtual Camera* EventCamera() const { return nullptr; }
    // Hits of one root compare by their drawing depth.
    virtual const void* RootKey() const { return this; }

    static std::vector<BaseRaycaster*> All();
};

}  // namespace engine
