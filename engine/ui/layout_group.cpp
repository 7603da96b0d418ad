/*
 * Supplies what concrete layout groups share: choosing the children to place, storing the totals
 * per axis (0 horizontal, 1 vertical), and turning offsets into anchored positions. A group joins
 * the rebuilder while enabled; during a pass it stores its totals with SetLayoutInputForAxis, and
 * parents read them through the size getters.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RectOffset::Reflect(FieldVisitor& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
}

void LayoutGroup::Reflect(FieldVisitor& f) {
    f("padding", padding_);
    f("childAlignment", child_alignment_);
}

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

RectTransform* LayoutGroup::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Only the child's own active flag is tested, not its ancestors'. One ignorer that says yes is
// enough to drop the child, but a disabled behaviour has no say. Children without a RectTransform
// are skipped.
std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform()->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(t);
        if (!rect || !rect->GetGameObject()->ActiveSelf()) continue;
        bool ignored = false;
        for (auto& c : rect->GetGameObject()->Components()) {
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (ignorer && (!b || b->Enabled()) && ignorer->IgnoreLayout()) ignored = true;
        }
        if (!ignored) out.push_back(rect);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float total_min, float total_preferred, float total_flexible, int axis) {
    total_min_[axis] = total_min;
    total_preferred_[axis] = total_preferred;
    total_flexible_[axis] = total_flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorColumnFraction(child_alignment_) : AnchorRowFraction(child_alignment_);
}

// With a width of 200, left and right padding of 10 and a block of 100, the surplus is 80;
// centred, the block starts at 10 + 40 = 50. A block that is too large gives a negative surplus,
// so centring moves its start before the padding.
float LayoutGroup::StartOffset(int axis, float required_without_padding) const {
    float required = required_without_padding + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float available = GetRectTransform()->GetRect().Size()[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

// The size is written first because the overload called at the end reads it back from the size
// delta to work out the pivot's position.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    Vector2 delta = child->SizeDelta();
    delta[axis] = size;
    child->SetAnchorMin(Vector2::Up);
    child->SetAnchorMax(Vector2::Up);
    child->SetSizeDelta(delta);
    SetChildAlongAxis(child, axis, pos, scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale) {
    child->SetAnchorMin(Vector2::Up);
    child->SetAnchorMax(Vector2::Up);
    float size = child->SizeDelta()[axis];
    Vector2 anchored = child->AnchoredPosition();
    // Offsets grow downwards from the top while y grows upwards, hence the negation. For axis 1,
    // pos 10, size 40, pivot 0.5 and scale 1 give -10 - 20 = -30.
    anchored[axis] = axis == 0 ? pos + size * child->Pivot()[axis] * scale : -pos - size * (1 - child->Pivot()[axis]) * scale;
    child->SetAnchoredPosition(anchored);
}

}  // namespace engine
