/*
 * Lays children out one axis at a time, along the group's direction or across it, and reports the
 * sizes the group needs. CalcAlongAxis adds up the children's sizes and stores the totals;
 * SetChildrenAlongAxis reads those totals back when it divides the real rect, so an axis must be
 * calculated before it is placed. Both passes take each child's numbers from ChildSizes and weigh
 * them by the same scale, which keeps the totals and the placed cells in step.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/data/reflect.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& f) {
    LayoutGroup::Reflect(f);
    f("spacing", spacing_);
    f("childForceExpandWidth", force_expand_[0]);
    f("childForceExpandHeight", force_expand_[1]);
    f("childControlWidth", control_size_[0]);
    f("childControlHeight", control_size_[1]);
    f("childScaleWidth", use_scale_[0]);
    f("childScaleHeight", use_scale_[1]);
    f("reverseArrangement", reverse_);
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// shrinking the group never shrinks its cell.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!control_size_[axis]) {
        min = preferred = child->SizeDelta()[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell then grows with the spare room while the
    // child keeps its own size inside it.
    if (force_expand_[axis]) flexible = std::max(flexible, 1.0f);
}

// Along the group's own direction the sizes add up (with spacing); across it the largest child
// decides.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float total_min = padding, total_preferred = padding, total_flexible = 0;
    // True when the axis is not the stacking direction: a column (vertical_) is across on axis 0,
    // a row on axis 1.
    bool across = vertical_ != (axis == 1);
    auto children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float scale = use_scale_[axis] ? child->LocalScale()[axis] : 1.0f;
        if (across) {
            total_min = std::max(min * scale + padding, total_min);
            total_preferred = std::max(preferred * scale + padding, total_preferred);
            total_flexible = std::max(flexible * scale, total_flexible);
        } else {
            total_min += min * scale + spacing_;
            total_preferred += preferred * scale + spacing_;
            total_flexible += flexible * scale;
        }
    }
    // The loop adds a spacing after every child, one more than there are gaps: three children at
    // spacing 10 add 30, and this brings it back to 20.
    if (!across && !children.empty()) {
        total_min -= spacing_;
        total_preferred -= spacing_;
    }
    total_preferred = std::max(total_min, total_preferred);
    SetLayoutInputForAxis(total_min, total_preferred, total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* self = GetRectTransform();
    if (!self) return;
    float size = self->GetRect().Size()[axis];
    bool control = control_size_[axis];
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical_ != (axis == 1);
    auto children = RectChildren();
    // Reverses only this local list, so the placing order changes but the hierarchy does not.
    if (reverse_) std::reverse(children.begin(), children.end());
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());

    if (across) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            float scale = use_scale_[axis] ? child->LocalScale()[axis] : 1.0f;
            // Takes the inner room, but not less than the minimum, and not more than preferred
            // unless the child is flexible. With inner 180, minimum 50 and preferred 100, a rigid
            // child gets 100 and a flexible one 180.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // An uncontrolled child floats inside its cell: a cell of 100, a child of 40 and
                // alignment 0.5 give an offset of 30.
                float in_cell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + in_cell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexible_share = 0;
    // Room beyond the preferred total either shifts the whole block by the alignment, when nothing
    // is flexible, or is shared out per unit of flexibility: size 300, preferred 200 and total
    // flexible 2 give 50 per unit.
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexible_share = surplus / TotalFlexible(axis);
    }
    // How far every child moves from its minimum towards its preferred size: totals of 100 and 200
    // in a size of 150 give 0.5. Equal totals are skipped to avoid dividing by zero, and a size
    // below the minimum clamps to 0, so children then run past the edge.
    float min_to_preferred = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        min_to_preferred = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float scale = use_scale_[axis] ? child->LocalScale()[axis] : 1.0f;
        float child_size = Mathf::Lerp(min, preferred, min_to_preferred) + flexible * flexible_share;
        if (control) {
            SetChildAlongAxis(child, axis, pos, child_size, scale);
        } else {
            float in_cell = (child_size - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + in_cell, scale);
        }
        // Advances by the scaled cell, not by the child's own size, so uncontrolled children stay
        // in evenly computed cells.
        pos += child_size * scale + spacing_;
    }
}

}  // namespace engine
