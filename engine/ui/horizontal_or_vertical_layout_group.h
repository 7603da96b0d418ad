#pragma once
// Places the children in a row or a column with spacing between them. With "control child size"
// the group sets the children's sizes from their minimum, preferred and flexible sizes (spare room
// goes to the flexible ones, or to every child with "force expand"); otherwise it only positions
// them, aligned within their cells.
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Reflect(FieldVisitor& f) override;

    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool ChildForceExpandWidth() const { return force_expand_[0]; }
    void SetChildForceExpandWidth(bool on) { force_expand_[0] = on; }
    bool ChildForceExpandHeight() const { return force_expand_[1]; }
    void SetChildForceExpandHeight(bool on) { force_expand_[1] = on; }
    bool ChildControlWidth() const { return control_size_[0]; }
    void SetChildControlWidth(bool on) { control_size_[0] = on; }
    bool ChildControlHeight() const { return control_size_[1]; }
    void SetChildControlHeight(bool on) { control_size_[1] = on; }
    bool ChildScaleWidth() const { return use_scale_[0]; }
    void SetChildScaleWidth(bool on) { use_scale_[0] = on; }
    bool ChildScaleHeight() const { return use_scale_[1]; }
    void SetChildScaleHeight(bool on) { use_scale_[1] = on; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { reverse_ = on; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0;
    bool force_expand_[2] = {true, true};
    bool control_size_[2] = {true, true};
    bool use_scale_[2] = {false, false};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
