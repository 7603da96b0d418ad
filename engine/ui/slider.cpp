/*
 * Keeps a value within its limits and mirrors it in the anchors of a fill and a handle. Presses
 * and drags are turned into a 0…1 position along the track, which goes through SetNormalizedValue
 * to Set, where the value is clamped, drawn and announced. Set skips values that don't change, so
 * code that alters the limits calls UpdateVisuals itself.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/data/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Slider::Reflect(FieldVisitor& f) {
    Selectable::Reflect(f);
    f("fillRect", fill_rect_);
    f("handleRect", handle_rect_);
    f("direction", direction_);
    f("minValue", min_);
    f("maxValue", max_);
    f("wholeNumbers", whole_);
    f("value", value_);
    f("onValueChanged", onValueChanged);
    f.Method("SetValue", &Slider::SetValue);
    // The value is clamped only after all fields are read, since the result depends on the limits
    // and on wholeNumbers. Loading does not notify listeners.
    if (f.GetMode() == FieldVisitor::Mode::Load) {
        value_ = Clamp(value_);
        UpdateVisuals();
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

// The limits may be given in either order, so they are sorted first. Halves round away from zero:
// in 0…10 with whole numbers, 2.5 becomes 3.
float Slider::Clamp(float v) const {
    float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
    float c = Mathf::Clamp(v, lo, hi);
    return whole_ ? std::round(c) : c;
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    // Besides saving work, this ends the loop when a listener sets the same value back.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Needed even when the value stays: 5 in 0…10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal limits leave no range to divide by.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::SetDirection(SlideDirection d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const { return fill_rect_.Get(); }
void Slider::SetFillRect(RectTransform* rect) {
    fill_rect_ = rect;
    UpdateVisuals();
}
RectTransform* Slider::HandleRect() const { return handle_rect_.Get(); }
void Slider::SetHandleRect(RectTransform* rect) {
    handle_rect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = SlideAxis(direction_);
    bool reverse = SlideReversed(direction_);
    float n = NormalizedValue();
    if (RectTransform* fill = fill_rect_.Get()) {
        Vector2 lo = Vector2::Zero, hi = Vector2::One;
        auto* image = fill->GetGameObject()->GetComponent<Image>();
        // A filled image does its own cropping, so its rect keeps spanning the whole track.
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (reverse) {
            lo[axis] = 1 - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handle_rect_.Get()) {
        Vector2 lo = Vector2::Zero, hi = Vector2::One;
        // Both anchors meet in one point on the slide axis, so the handle moves without being
        // stretched. At n = 0.25 reversed, it sits at 0.75 and the fill covers 0.75…1.
        lo[axis] = hi[axis] = reverse ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return IsActiveAndEnabled() && IsInteractable() && data.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handle_rect_.Get();
    RectTransform* fill = fill_rect_.Get();
    auto* click_rect = dynamic_cast<RectTransform*>(handle ? handle->Parent() : fill ? fill->Parent() : nullptr);
    if (!click_rect) return;
    int axis = SlideAxis(direction_);
    Rect r = click_rect->GetRect();
    // A track without length would cause a division by zero below.
    if (r.Size()[axis] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(click_rect, data.position, local)) return;
    // Measures from the rect's corner instead of its pivot. On a track 200 wide with a centred
    // pivot the corner is at -100, so a local x of 50 becomes 150, which gives 0.75, or 0.25 when
    // reversed.
    local -= r.Position();
    float v = Mathf::Clamp01((local - offset_)[axis] / r.Size()[axis]);
    SetNormalizedValue(SlideReversed(direction_) ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    // Clears the grab point of the previous press, which would otherwise shift a press beside the
    // handle.
    offset_ = Vector2::Zero;
    RectTransform* handle = handle_rect_.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position, local)) {
        offset_ = local;  // grabbing the handle keeps the grab point under the finger
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) UpdateDrag(data);
}

// Lets the drag start with the first movement; the input module turns the threshold back on at
// each press before it calls this.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
