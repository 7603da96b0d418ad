#pragma once
// Base of the layout groups: padding inside the group's rect, where the children sit when they
// leave room (child alignment), and the sizes the group reports for itself, computed from its
// children. Children that are inactive or ignore layout are left alone.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

// Inner margins in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void Reflect(FieldVisitor& f);
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return child_alignment_; }
    void SetChildAlignment(TextAnchor a) { child_alignment_ = a; }

    float MinWidth() const override { return total_min_[0]; }
    float PreferredWidth() const override { return total_preferred_[0]; }
    float FlexibleWidth() const override { return total_flexible_[0]; }
    float MinHeight() const override { return total_min_[1]; }
    float PreferredHeight() const override { return total_preferred_[1]; }
    float FlexibleHeight() const override { return total_flexible_[1]; }

    RectTransform* GetRectTransform() const;

protected:
    // The children the group places, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInputForAxis(float total_min, float total_preferred, float total_flexible, int axis);
    float TotalMin(int axis) const { return total_min_[axis]; }
    float TotalPreferred(int axis) const { return total_preferred_[axis]; }
    float TotalFlexible(int axis) const { return total_flexible_[axis]; }
    // 0, 0.5 or 1 along the axis (1: right or lower).
    float AlignmentOnAxis(int axis) const;
    // Where a block of the given size starts along the axis, padding and alignment applied.
    float StartOffset(int axis, float required_without_padding) const;
    // Anchors the child to the upper left and places it along the axis, optionally sizing it.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale);

    RectOffset padding_;
    TextAnchor child_alignment_ = TextAnchor::UpperLeft;

private:
    float total_min_[2] = {0, 0};
    float total_preferred_[2] = {0, 0};
    float total_flexible_[2] = {0, 0};
};

}  // namespace engine
