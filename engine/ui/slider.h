#pragma once
// A value between a minimum and a maximum (whole numbers only, when asked), shown by a fill rect
// and a handle and set by pressing or dragging along the slider.
#include "engine/ui/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IFloatTarget {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;

    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners are told of a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    // The value as 0…1 between minimum and maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection d);

    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    bool HasTweenFloat(FloatProperty p) const override { return p == FloatProperty::Value; }
    float GetTweenFloat(FloatProperty) const override { return value_; }
    void SetTweenFloat(FloatProperty, float v) override { SetValue(v); }

    SceneEvent<float> onValueChanged;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    bool MayDrag(const PointerEventData& data) const;

    Ref<RectTransform> fill_rect_;
    Ref<RectTransform> handle_rect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
    Vector2 offset_;
};

}  // namespace engine
