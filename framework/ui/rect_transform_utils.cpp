/*
 * Recentres a rect's pivot, using a component-wise product for the offset.
 */
#include "framework/ui/rect_transform_utils.h"

#include "engine/ui/rect_transform.h"

namespace QLM {

void RectTransformUtils::CenterPivot(engine::RectTransform* rect) {
    if (!rect) return;
    const engine::Vector2 centre{0.5f, 0.5f};
    // Worked out while the old pivot can still be read: from pivot (0, 0), size (200, 100) at
    // scale 1 shifts by (100, 50).
    engine::Vector2 shift = MultiplyV2({centre - rect->Pivot(), rect->SizeDelta(), engine::Vector2(rect->LocalScale())});
    rect->SetPivot(centre);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
}

engine::Vector2 RectTransformUtils::MultiplyV2(std::initializer_list<engine::Vector2> vectors) {
    engine::Vector2 product = engine::Vector2::One;
    for (const auto& v : vectors) product = product * v;
    return product;
}

}  // namespace QLM
