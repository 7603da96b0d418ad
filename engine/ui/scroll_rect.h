/*
 * Holds the settings, cached geometry and drag state of a scrolling view, and declares the
 * handlers that work on them. A drag records where pointer and content started and moves the
 * content relative to both; after release LateUpdate carries velocity_ on. It also compares the
 * current boxes and position with the prev_ copies to decide whether to raise onValueChanged. The
 * boxes are caches, filled by UpdateBounds before they are read.
 */
#pragma once
// A view onto content larger than itself. Dragging moves the content (horizontally, vertically or
// both); past the edges it is held (clamped) or pulled back like a spring (elastic), and a flick
// keeps moving with inertia. The normalized position says where the view is: 0 is the left or
// bottom end, 1 the right or top end. Scrollbars, when linked, show and set the position; with
// auto-hide they are shown only while the content is larger than the view.
#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/scene_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // --- set-up ---
    RectTransform* Content() const;
    // Seen at the next measurement of the bounds; velocity and a running drag are left as they
    // are.
    void SetContent(RectTransform* content);
    // The view's rect: the viewport, or the scroll rect itself when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* ViewRect() const;
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float Elasticity() const { return elasticity_; }
    // Roughly the seconds the spring takes to settle, used by elastic movement; anything under
    // 0.0001 acts as 0.0001.
    void SetElasticity(float e) { elasticity_ = e; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return deceleration_; }
    // The share of speed kept after one second of gliding: 0 stops at once, 1 does not slow down.
    void SetDecelerationRate(float r) { deceleration_ = r; }
    float ScrollSensitivity() const { return scroll_sensitivity_; }
    void SetScrollSensitivity(float s) { scroll_sensitivity_ = s; }
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return h_visibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) { h_visibility_ = v; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return v_visibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) { v_visibility_ = v; }

    // --- position ---
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    Vector2 Velocity() const { return velocity_; }
    // Units per second, picked up by the next LateUpdate. With inertia off it is dropped there,
    // unless the elastic spring is pulling on that axis.
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::Zero; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Raised from LateUpdate with the normalized position, so several moves within one frame are
    // reported together.
    SceneEvent<Vector2> onValueChanged;

private:
    // An upright box in the view's local space, kept as corners so that edge gaps are plain
    // subtractions.
    struct Box {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Box& o) const { return min == o.min && max == o.max; }
    };

    // Const because the position getters call it; it writes only the mutable boxes.
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // Axis 0 is x and axis 1 is y, matching the index into Vector2.
    void SetNormalizedPosition(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdateScrollbarVisibility();
    void LinkScrollbars(bool link);
    // Named methods, so that LinkScrollbars can build an equal action again when it has to remove
    // the listener.
    void OnHorizontalScrollbar(float v) { SetHorizontalNormalizedPosition(v); }
    void OnVerticalScrollbar(float v) { SetVerticalNormalizedPosition(v); }

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float scroll_sensitivity_ = 1;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> h_scrollbar_;
    Ref<Scrollbar> v_scrollbar_;
    ScrollbarVisibility h_visibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility v_visibility_ = ScrollbarVisibility::Permanent;

    // Left behind by a drag or set from code, then used up by the spring and inertia.
    Vector2 velocity_;
    // While set, the spring and inertia wait and LateUpdate measures the drag's speed instead.
    bool dragging_ = false;
    // The pointer in the view's local space; together with content_start_, the content's anchored
    // position at the same moment, it is valid only during a drag.
    Vector2 pointer_start_;
    Vector2 content_start_;
    mutable Box view_bounds_;
    mutable Box content_bounds_;
    // The state at the last recorded change; prev_position_ is also the base for measuring drag
    // speed.
    Box prev_view_bounds_;
    Box prev_content_bounds_;
    Vector2 prev_position_;
    // False until a LateUpdate after enabling has filled the prev_ fields, so that enabling alone
    // raises no event.
    bool has_prev_ = false;
};

// Pairs each movement type with its text name; a value added to the enum needs an entry here too.
template <>
struct EnumInfo<ScrollRect::MovementType> {
    static constexpr EnumEntry<ScrollRect::MovementType> entries[] = {{ScrollRect::MovementType::Unrestricted, "Unrestricted"},
                                                                      {ScrollRect::MovementType::Elastic, "Elastic"},
                                                                      {ScrollRect::MovementType::Clamped, "Clamped"}};
};
template <>
struct EnumInfo<ScrollRect::ScrollbarVisibility> {
    static constexpr EnumEntry<ScrollRect::ScrollbarVisibility> entries[] = {
        {ScrollRect::ScrollbarVisibility::Permanent, "Permanent"},
        {ScrollRect::ScrollbarVisibility::AutoHide, "AutoHide"},
        {ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport, "AutoHideAndExpandViewport"}};
};

}  // namespace engine
