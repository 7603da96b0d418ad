#pragma once
// Clips the elements below its object to its rect: they are drawn, and can be hit, only inside it.
// The graphic on the mask's own object is drawn too unless `showMaskGraphic` is off.
#include "engine/core/behaviour.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine {

class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    void Reflect(FieldVisitor& f) override;

    bool ShowMaskGraphic() const { return show_mask_graphic_; }
    void SetShowMaskGraphic(bool on) { show_mask_graphic_ = on; }
    RectTransform* GetRectTransform() const;

    bool IsRaycastLocationValid(Vector2 screen_point) const override;

private:
    bool show_mask_graphic_ = true;
};

}  // namespace engine
