/*
 * Derives a rectangle's size and reference point from its parent's rect, which is in turn derived
 * from the parent above. Changes to anchors, pivot or size travel down to the children, because
 * their placement depends on this rect. Moving the element alone does not, since its rect is
 * measured from its own pivot. Code that changes reference_ must read the anchored position first
 * if that position is to survive.
 */
#include "engine/ui/rect_transform.h"

#include "engine/data/reflect.h"

namespace engine {

namespace {
bool Differs(Vector2 a, Vector2 b) { return a.x != b.x || a.y != b.y; }
}  // namespace

void RectTransform::Reflect(FieldVisitor& f) {
    // On saving, this is the value written out. On loading it is read again after the base class,
    // which may have replaced the local position.
    Vector2 anchored = AnchoredPosition();
    Transform::Reflect(f);
    if (f.GetMode() == FieldVisitor::Mode::Load) anchored = AnchoredPosition();  // a loaded "position"
    f("anchorMin", anchor_min_);
    f("anchorMax", anchor_max_);
    f("anchoredPosition", anchored);
    f("sizeDelta", size_delta_);
    f("pivot", pivot_);
    if (f.GetMode() == FieldVisitor::Mode::Load) {
        // The reference must be rebuilt from the loaded anchors and pivot before the anchored
        // position is added to it; the children then follow the new rect.
        reference_ = ComputeReference();
        SetLocalXY(reference_ + anchored);
        RefreshChildren();
    }
}

Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    // In a parent 800 wide, anchors 0 and 1 with a size delta of -20 give 780; a pivot of 0.5 puts
    // the left edge at -390.
    Vector2 size = ParentRect().Size() * (anchor_max_ - anchor_min_) + size_delta_;
    return {-pivot_ * size, size};
}

Vector2 RectTransform::ComputeReference() const {
    Rect parent = ParentRect();
    // The pivot picks a point between the two anchors. In a parent spanning -400 to 400, both
    // anchors at 0.25 give -400 + 200 = -200.
    return parent.Position() + parent.Size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3& p = LocalPosition();
    // Skips the write when nothing moved, and keeps z.
    if (p.x != xy.x || p.y != xy.y) SetLocalPosition({xy.x, xy.y, p.z});
}

void RectTransform::RefreshPlacement() {
    Vector2 reference = ComputeReference();
    if (Differs(reference, reference_)) {
        // Read before reference_ is overwritten, since the anchored position is the local position
        // minus the old reference.
        Vector2 anchored = AnchoredPosition();
        reference_ = reference;
        SetLocalXY(reference + anchored);
    }
    // Needed even when the reference stayed put: stretched anchors can change this rect's size
    // without moving its reference.
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->RefreshPlacement();
}

void RectTransform::OnParentChanged(bool world_position_stays) {
    if (world_position_stays) {
        reference_ = ComputeReference();  // the pose stayed; the anchored position follows it
        RefreshChildren();
    } else {
        RefreshPlacement();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (!Differs(v, anchor_min_)) return;
    anchor_min_ = v;
    RefreshPlacement();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (!Differs(v, anchor_max_)) return;
    anchor_max_ = v;
    RefreshPlacement();
}

// With both anchors at one point the reference ignores the pivot, so the local position stays, but
// the rect shifts around it and the children must follow.
void RectTransform::SetPivot(Vector2 v) {
    if (!Differs(v, pivot_)) return;
    pivot_ = v;
    RefreshPlacement();
}

Vector2 RectTransform::AnchoredPosition() const { return Vector2(LocalPosition()) - reference_; }

void RectTransform::SetAnchoredPosition(Vector2 v) { SetLocalXY(reference_ + v); }

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetLocalPosition({reference_.x + v.x, reference_.y + v.y, v.z});
}

// The reference point does not depend on the rect's own size, so only the children need placing
// again.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (!Differs(v, size_delta_)) return;
    size_delta_ = v;
    Touch();
    RefreshChildren();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - size_delta_ * pivot_; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + size_delta_ * (Vector2::One - pivot_); }

// Keeps the upper-right corner fixed. With size 100, pivot 0.5 and position 0, moving the left
// offset from -50 to -30 gives size 80 and position 10, so the right offset is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - OffsetMin();
    SetSizeDelta(size_delta_ - change);
    SetAnchoredPosition(AnchoredPosition() + change * (Vector2::One - pivot_));
}

// The mirror case: the size grows by the change and the pivot moves by its share, so the
// lower-left corner stays.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - OffsetMax();
    SetSizeDelta(size_delta_ + change);
    SetAnchoredPosition(AnchoredPosition() + change * pivot_);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    out[0] = {r.XMin(), r.YMin(), 0};
    out[1] = {r.XMin(), r.YMax(), 0};
    out[2] = {r.XMax(), r.YMax(), 0};
    out[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    Matrix4x4 m = LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint3x4(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 delta = size_delta_;
    // Takes off what the anchors already contribute: for size 500 in a parent 800 wide with
    // anchors 0.25 and 0.75, the delta is 500 - 400 = 100.
    delta[i] = size - ParentRect().Size()[i] * (anchor_max_[i] - anchor_min_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool from_max = edge == Edge::Top || edge == Edge::Right;
    float anchor = from_max ? 1.0f : 0.0f;
    Vector2 amin = anchor_min_, amax = anchor_max_;
    // Both anchors meet at the edge on this axis, so the size delta becomes the full size; the
    // other axis is untouched.
    amin[axis] = anchor;
    amax[axis] = anchor;
    SetAnchorMin(amin);
    SetAnchorMax(amax);
    Vector2 delta = size_delta_;
    delta[axis] = size;
    SetSizeDelta(delta);
    Vector2 pos = AnchoredPosition();
    // For an inset of 10, size 40 and pivot 0.5, the top edge gives -30 and the bottom edge gives
    // 30.
    pos[axis] = from_max ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(pos);
}

}  // namespace engine
