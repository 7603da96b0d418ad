#pragma once
// A handle sliding in its container: `value` (0…1) is where it sits, `size` (0…1) how much of the
// container it covers. Dragging the handle moves it; pressing beside it moves it by a page.
#include "engine/ui/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);
    // 0 or 1: any value; more: that many evenly spaced values.
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection d);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    SceneEvent<float> onValueChanged;

private:
    void Set(float v, bool notify);
    float Stepped(float v) const;
    void UpdateVisuals();
    RectTransform* Container() const;
    bool MayDrag(const PointerEventData& data) const;

    Ref<RectTransform> handle_rect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Vector2 offset_;
};

}  // namespace engine
