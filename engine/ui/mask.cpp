/*
 * Limits raycasts to the mask's rectangle. A mask that is not active lets every point through,
 * while an active one without a RectTransform rejects every point.
 */
#include "engine/ui/mask.h"

#include "engine/data/reflect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Mask::Reflect(FieldVisitor& f) { f("showMaskGraphic", show_mask_graphic_); }

RectTransform* Mask::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

bool Mask::IsRaycastLocationValid(Vector2 screen_point) const {
    if (!IsActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screen_point);
}

}  // namespace engine
