#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (the point of the rectangle that the position names),
// an anchored position and a size delta.
//
// The local position stays the one source of truth for where the pivot sits, so tweens and code
// that move the transform directly keep working: the anchored position is read back from it. What
// is cached is the reference point the anchored position is measured from; when a parent's rect
// changes, every child's local position moves with its reference point.
#include "engine/core/rect.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class RectTransform : public Transform, public IFloatTarget {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // Pose, anchors, pivot, anchored position and size delta.
    void Reflect(FieldVisitor& f) override;

    // --- placement ---
    Vector2 AnchorMin() const { return anchor_min_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchor_max_; }
    void SetAnchorMax(Vector2 v);
    // The anchored position is kept, so the rect moves when the pivot changes
    // (RectTransformUtils-style helpers compensate when they must not).
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    // The pivot's position relative to the reference point given by the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // The size minus the part the anchors give: the full size for point anchors.
    Vector2 SizeDelta() const { return size_delta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // --- the rectangle ---
    // In local space: its position is the lower-left corner relative to the pivot.
    Rect GetRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;
    // Keeps the anchors; sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect in the parent's local space; empty at the origin under a plain transform.
    Rect ParentRect() const;
    // Re-reads the parent's rect for this rect and every rect below it (after a change that the
    // rect cannot see, such as a canvas resizing its root).
    void RefreshPlacement();

    bool HasTweenFloat(FloatProperty p) const override {
        return p == FloatProperty::AnchoredPositionX || p == FloatProperty::AnchoredPositionY;
    }
    float GetTweenFloat(FloatProperty p) const override {
        return p == FloatProperty::AnchoredPositionX ? AnchoredPosition().x : AnchoredPosition().y;
    }
    void SetTweenFloat(FloatProperty p, float v) override {
        Vector2 a = AnchoredPosition();
        (p == FloatProperty::AnchoredPositionX ? a.x : a.y) = v;
        SetAnchoredPosition(a);
    }

protected:
    void OnParentChanged(bool world_position_stays) override;

private:
    Vector2 ComputeReference() const;
    void SetLocalXY(Vector2 xy);
    void RefreshChildren();

    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_delta_{100.0f, 100.0f};
    // Where the anchored position was measured from when the local position was last placed.
    Vector2 reference_;
};

}  // namespace engine
