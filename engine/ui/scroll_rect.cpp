/*
 * Moves a content rect under a view rect in answer to drags, the wheel, scrollbars and its own
 * momentum. UpdateBounds refreshes two cached boxes, from which CalculateOffset tells how far a
 * position leaves a gap at the view's edge. Drags and wheel steps place the content at once;
 * LateUpdate applies spring and inertia, measures drag speed, then reports changes to the
 * scrollbars and onValueChanged. Scrollbars write back through SetNormalizedPosition.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace engine {

namespace {
// A critically damped spring towards `target` that takes about `smooth_time` to settle.
float Spring(float current, float target, float& velocity, float smooth_time, float dt) {
    // The floor keeps the division below finite when elasticity is zero.
    smooth_time = Mathf::Max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    // A polynomial approximation of exp(-x). With smooth_time 0.1 and dt 0.02, x is 0.4 and decay
    // about 0.67, so a first step from rest at 0 towards 100 lands near 6.2.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

// How far an over-stretched drag shows: less and less the further it goes.
float RubberDelta(float over, float view_size) {
    if (view_size <= 0) return 0;
    // Approaches view_size as the pull grows and keeps the sign of `over`: 100 units over in a
    // view of 200 give 1 - 1 / 1.275, so about 43 units show.
    return (1 - 1 / (std::fabs(over) * 0.55f / view_size + 1)) * view_size * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::Reflect(FieldVisitor& f) {
    f("content", content_);
    f("horizontal", horizontal_);
    f("vertical", vertical_);
    f("movementType", movement_);
    f("elasticity", elasticity_);
    f("inertia", inertia_);
    f("decelerationRate", deceleration_);
    f("scrollSensitivity", scroll_sensitivity_);
    f("viewport", viewport_);
    f("horizontalScrollbar", h_scrollbar_);
    f("verticalScrollbar", v_scrollbar_);
    f("horizontalScrollbarVisibility", h_visibility_);
    f("verticalScrollbarVisibility", v_visibility_);
    f("onValueChanged", onValueChanged);
    f.Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    f.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnEnable() {
    LinkScrollbars(true);
    // Makes the next LateUpdate record a fresh starting state without raising onValueChanged.
    has_prev_ = false;
}

void ScrollRect::OnDisable() {
    LinkScrollbars(false);
    // Cleared so that an interrupted drag or glide does not resume on the next enable.
    dragging_ = false;
    velocity_ = Vector2::Zero;
}

void ScrollRect::LinkScrollbars(bool link) {
    if (Scrollbar* h = h_scrollbar_.Get()) {
        // Removing first keeps a repeated link from adding the handler twice.
        h->onValueChanged.RemoveListener(Action<float>(this, &ScrollRect::OnHorizontalScrollbar));
        if (link) h->onValueChanged.AddListener(Action<float>(this, &ScrollRect::OnHorizontalScrollbar));
    }
    if (Scrollbar* v = v_scrollbar_.Get()) {
        v->onValueChanged.RemoveListener(Action<float>(this, &ScrollRect::OnVerticalScrollbar));
        if (link) v->onValueChanged.AddListener(Action<float>(this, &ScrollRect::OnVerticalScrollbar));
    }
}

RectTransform* ScrollRect::Content() const { return content_.Get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
RectTransform* ScrollRect::Viewport() const { return viewport_.Get(); }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}
Scrollbar* ScrollRect::HorizontalScrollbar() const { return h_scrollbar_.Get(); }
Scrollbar* ScrollRect::VerticalScrollbar() const { return v_scrollbar_.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar must be unlinked while the field still points to it, or it would go on moving
    // this content. While disabled, linking is left to OnEnable.
    LinkScrollbars(false);
    h_scrollbar_ = bar;
    if (IsActiveAndEnabled()) LinkScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    LinkScrollbars(false);
    v_scrollbar_ = bar;
    if (IsActiveAndEnabled()) LinkScrollbars(true);
}

// The view's rect and the content's extent, both in the view's local space. Content smaller than
// the view counts as the view's size, placed by the content's pivot.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* content = content_.Get();
    if (!view) return;
    Rect vr = view->GetRect();
    view_bounds_ = {vr.Min(), vr.Max()};
    if (!content) {
        content_bounds_ = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Matrix4x4 to_view = view->WorldToLocalMatrix();
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // The extremes of all four corners give an upright box even when the content is rotated
    // against the view.
    for (auto& c : corners) {
        Vector2 p(to_view.MultiplyPoint3x4(c));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    Vector2 excess = view_bounds_.Size() - size;
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Grows the box around the pivot: in a view 200 wide, content spanning 0 to 100 with
            // pivot 0 has its centre moved from 50 to 100 and so counts as 0 to 200.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = view_bounds_.Size()[axis];
        }
    }
    content_bounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that closes the gap at a view edge if the content moved by `delta`; zero for a
// locked axis or unrestricted movement. With the view at 0 to 100 and content at 20 to 320, the
// left gap gives -20. UpdateBounds makes the content at least as large as the view, so opposite
// edges do not both show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Vector2 lo = content_bounds_.min + delta, hi = content_bounds_.max + delta;
    if (horizontal_) {
        float min_offset = view_bounds_.min.x - lo.x;
        float max_offset = view_bounds_.max.x - hi.x;
        if (min_offset < -0.001f) offset.x = min_offset;
        else if (max_offset > 0.001f) offset.x = max_offset;
    }
    if (vertical_) {
        float min_offset = view_bounds_.min.y - lo.y;
        float max_offset = view_bounds_.max.y - hi.y;
        if (max_offset > 0.001f) offset.y = max_offset;
        else if (min_offset < -0.001f) offset.y = min_offset;
    }
    return offset;
}

// A locked axis keeps its coordinate whatever the caller computed. The bounds are measured again
// after a move, so later steps in the frame read current boxes.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() const {
    UpdateBounds();
    float hidden = content_bounds_.Size().x - view_bounds_.Size().x;
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (hidden <= 0) return view_bounds_.min.x > content_bounds_.min.x ? 1.0f : 0.0f;
    // With the view at 0 to 100 and content at -50 to 250, 200 units are hidden and the result is
    // 50 / 200 = 0.25.
    return (view_bounds_.min.x - content_bounds_.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    UpdateBounds();
    float hidden = content_bounds_.Size().y - view_bounds_.Size().y;
    if (hidden <= 0) return view_bounds_.min.y > content_bounds_.min.y ? 1.0f : 0.0f;
    return (view_bounds_.min.y - content_bounds_.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// The inverse of the getters: finds where the content's low edge must lie and shifts the content
// by the difference. For 0.25 with 200 units hidden and the view starting at 0, that edge goes to
// -50. The value is not clamped here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    LayoutRebuilder::EnsureRebuiltThisFrame();
    UpdateBounds();
    float hidden = content_bounds_.Size()[axis] - view_bounds_.Size()[axis];
    float content_min = view_bounds_.min[axis] - value * hidden;
    Vector3 local = content->LocalPosition();
    float target = local[axis] + content_min - content_bounds_.min[axis];
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        content->SetLocalPosition(local);
        // A glide still running would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = h_scrollbar_.Get()) {
        // The visible share of the content: a view of 100 over content of 400 gives 0.25, and an
        // overscroll of 20 shrinks it to 0.2.
        float size = content_bounds_.Size().x > 0
                         ? Mathf::Clamp01((view_bounds_.Size().x - std::fabs(offset.x)) / content_bounds_.Size().x)
                         : 1.0f;
        h->SetSize(size);
        // Set silently, because the bar clamps and steps its value, and sending that back would
        // pull the content to the rounded position.
        h->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = v_scrollbar_.Get()) {
        float size = content_bounds_.Size().y > 0
                         ? Mathf::Clamp01((view_bounds_.Size().y - std::fabs(offset.y)) / content_bounds_.Size().y)
                         : 1.0f;
        v->SetSize(size);
        v->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](Scrollbar* bar, ScrollbarVisibility mode, bool needed) {
        if (!bar) return;
        bool show = mode == ScrollbarVisibility::Permanent || needed;
        if (bar->GetGameObject()->ActiveSelf() != show) bar->GetGameObject()->SetActive(show);
    };
    // The margin keeps a rounding error from showing a bar for content that fits.
    apply(h_scrollbar_.Get(), h_visibility_, content_bounds_.Size().x > view_bounds_.Size().x + 0.01f);
    apply(v_scrollbar_.Get(), v_visibility_, content_bounds_.Size().y > view_bounds_.Size().y + 0.01f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    LayoutRebuilder::EnsureRebuiltThisFrame();
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero);
    if (!dragging_ && (offset != Vector2::Zero || velocity_ != Vector2::Zero) && dt > 0) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // Aims at the position where the gap is closed. Inertia shares this velocity, so a
                // flick past the edge runs on into the spring.
                position[axis] = Spring(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia_) {
                // Raising the rate to dt makes it the share of speed left after one second at any
                // frame rate: with 0.135, 1000 falls to 135.
                velocity_[axis] *= std::pow(deceleration_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Checked after the step, since the glide itself may have crossed an edge.
        if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // Needs prev_position_ before it is updated below. Blending evens out jerky movement: at
        // dt 0.02 a fifth of the measured speed is taken in, and the result becomes the glide
        // after release.
        Vector2 measured = (content->AnchoredPosition() - prev_position_) / dt;
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
    }
    Vector2 position = content->AnchoredPosition();
    if (!has_prev_ || !(view_bounds_ == prev_view_bounds_) || !(content_bounds_ == prev_content_bounds_) ||
        position != prev_position_) {
        UpdateScrollbars(offset);
        // `position` was read before the listeners run, so a move made by one of them counts as a
        // change next frame.
        if (has_prev_) onValueChanged.Invoke(NormalizedPosition());
        prev_view_bounds_ = view_bounds_;
        prev_content_bounds_ = content_bounds_;
        prev_position_ = position;
        has_prev_ = true;
    }
    UpdateScrollbarVisibility();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // A press catches gliding content even if no drag follows.
    if (data.button == PointerEventData::InputButton::Left) velocity_ = Vector2::Zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    pointer_start_ = Vector2::Zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, pointer_start_);
    content_start_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than the last event, so content held at an edge
    // meets the pointer at the same spot when it returns.
    Vector2 position = content_start_ + (cursor - pointer_start_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        // The full offset has put the content at the edge; this gives back the reduced part of the
        // overshoot.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view_bounds_.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // wheel up moves the content down
    // With one axis locked, a stronger movement along it drives the free axis, so a plain vertical
    // wheel also scrolls a horizontal list.
    if (vertical_ && !horizontal_ && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (horizontal_ && !vertical_ && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    Vector2 position = content_->AnchoredPosition() + delta * scroll_sensitivity_;
    // Elastic content may pass the edge here, and LateUpdate springs it back.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

}  // namespace engine
