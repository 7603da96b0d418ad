/*
 * Keeps a handle's anchors in step with a value from 0 to 1 and turns presses and drags into new
 * values. Set clamps and rounds a value before storing it, and moves the handle and notifies
 * listeners only on a change. The handle's parent is the track: the handle covers size_ of it, and
 * the value says how far it has moved through the rest.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/data/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Scrollbar::Reflect(FieldVisitor& f) {
    Selectable::Reflect(f);
    f("handleRect", handle_rect_);
    f("direction", direction_);
    f("value", value_);
    f("size", size_);
    f("numberOfSteps", steps_);
    f("onValueChanged", onValueChanged);
    f.Method("SetValue", &Scrollbar::SetValue);
    if (f.GetMode() == FieldVisitor::Mode::Load) {
        // Loading writes the fields directly, so the limits are applied here, without raising the
        // event.
        size_ = Mathf::Clamp01(size_);
        value_ = Stepped(Mathf::Clamp01(value_));
        UpdateVisuals();
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::Stepped(float v) const {
    // With 5 steps there are 4 intervals, so 0.3 becomes round(1.2) / 4 = 0.25; with 1 step or
    // fewer the value stays continuous.
    if (steps_ <= 1) return v;
    float n = static_cast<float>(steps_ - 1);
    return std::round(v * n) / n;
}

void Scrollbar::Set(float v, bool notify) {
    float next = Stepped(Mathf::Clamp01(v));
    // Also ends the loop when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = steps;
    // Rounds the current value to the new steps and raises the event if that changes it.
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Scrollbar::HandleRect() const { return handle_rect_.Get(); }
void Scrollbar::SetHandleRect(RectTransform* rect) {
    handle_rect_ = rect;
    UpdateVisuals();
}

RectTransform* Scrollbar::Container() const {
    RectTransform* handle = handle_rect_.Get();
    return handle ? dynamic_cast<RectTransform*>(handle->Parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_rect_.Get();
    if (!handle) return;
    int axis = SlideAxis(direction_);
    // The handle travels only over the part it does not cover. Value 0.25 and size 0.2 give 0.2,
    // so the anchors are 0.2 to 0.4, or 0.6 to 0.8 when reversed; the other axis stays stretched.
    float movement = Mathf::Clamp01(value_) * (1 - size_);
    Vector2 lo = Vector2::Zero, hi = Vector2::One;
    if (SlideReversed(direction_)) {
        lo[axis] = 1 - movement - size_;
        hi[axis] = 1 - movement;
    } else {
        lo[axis] = movement;
        hi[axis] = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

bool Scrollbar::MayDrag(const PointerEventData& data) const {
    return IsActiveAndEnabled() && IsInteractable() && data.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    RectTransform* handle = handle_rect_.Get();
    RectTransform* container = Container();
    if (!MayDrag(data) || !handle || !container) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, data.position)) return;
    // A page towards the press.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, local)) return;
    int axis = SlideAxis(direction_);
    float towards = local[axis] > 0 ? 1.0f : -1.0f;
    if (SlideReversed(direction_)) towards = -towards;
    // Pages by one handle length, so 0.5 with size 0.2 goes to 0.7 or 0.3; a handle of size 0
    // still moves by 0.1.
    SetValue(value_ + towards * (size_ > 0 ? size_ : 0.1f));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    RectTransform* handle = handle_rect_.Get();
    // Remembers the grab point relative to the handle's centre, so the handle does not jump. A
    // drag begun outside it keeps zero, which centres the handle on the pointer.
    offset_ = Vector2::Zero;
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, local))
        offset_ = local - handle->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    RectTransform* handle = handle_rect_.Get();
    RectTransform* container = Container();
    if (!MayDrag(data) || !handle || !container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position, local)) return;
    int axis = SlideAxis(direction_);
    Rect box = container->GetRect();
    Vector2 handle_centre = local - offset_ - box.Position();
    // The handle's low edge along the track. With a track of 200, size 0.25 and a handle of 50, a
    // centre at 100 gives 75 of the 150 remaining, so 0.5.
    float corner = handle_centre[axis] - handle->GetRect().Size()[axis] * 0.5f;
    float remaining = box.Size()[axis] * (1 - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    float v = corner / remaining;
    SetValue(SlideReversed(direction_) ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
