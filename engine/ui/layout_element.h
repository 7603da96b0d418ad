/*
 * Holds plain values that other layout code reads through the two interfaces. LayoutUtility asks
 * for the sizes and the priority, and LayoutGroup::RectChildren asks whether to skip the object.
 * The setters only store, so a change takes effect when a later layout pass reads it.
 */
#pragma once
// Sizes given by hand to the layout group that places the object: minimum, preferred and
// flexible width and height (negative: not given), or "ignore me".
#include "engine/core/behaviour.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    void Reflect(FieldVisitor& f) override;

    bool IgnoreLayout() const override { return ignore_layout_; }
    void SetIgnoreLayout(bool on) { ignore_layout_ = on; }
    float MinWidth() const override { return min_width_; }
    void SetMinWidth(float v) { min_width_ = v; }
    float MinHeight() const override { return min_height_; }
    void SetMinHeight(float v) { min_height_ = v; }
    float PreferredWidth() const override { return preferred_width_; }
    void SetPreferredWidth(float v) { preferred_width_ = v; }
    float PreferredHeight() const override { return preferred_height_; }
    void SetPreferredHeight(float v) { preferred_height_ = v; }
    float FlexibleWidth() const override { return flexible_width_; }
    void SetFlexibleWidth(float v) { flexible_width_ = v; }
    float FlexibleHeight() const override { return flexible_height_; }
    void SetFlexibleHeight(float v) { flexible_height_ = v; }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int p) { priority_ = p; }

private:
    bool ignore_layout_ = false;
    // The -1 defaults make LayoutUtility skip this element for that size, so a fresh element
    // overrides nothing. Zero would count as a given value.
    float min_width_ = -1;
    float min_height_ = -1;
    float preferred_width_ = -1;
    float preferred_height_ = -1;
    float flexible_width_ = -1;
    float flexible_height_ = -1;
    // Above the interface's default of 0, which LayoutGroup keeps, so a preferred width of 200 set
    // here beats a group's computed 120.
    int priority_ = 1;
};

}  // namespace engine
