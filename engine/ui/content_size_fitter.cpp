/*
 * While enabled, registers with the layout rebuilder and resizes its own rect, one axis per call,
 * to the minimum or preferred size that LayoutUtility reports.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/data/reflect.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Reflect(FieldVisitor& f) {
    f("horizontalFit", fit_[0]);
    f("verticalFit", fit_[1]);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    // An unconstrained axis returns before anything is written, so the size it already has stays.
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
