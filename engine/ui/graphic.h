#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether it can be hit by the
// pointer, and a second colour that controls tint it through without touching the first (a
// button's highlight, a toggle's check mark fading in and out).
#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public IColorTarget {
public:
    void Reflect(FieldVisitor& f) override;

    const Color& GetColor() const { return color_; }
    virtual void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool on) { raycast_target_ = on; }
    // Grows (or, negative, shrinks) the hit area: left, bottom, right, top.
    Vector4 RaycastPadding() const { return raycast_padding_; }
    void SetRaycastPadding(Vector4 padding) { raycast_padding_ = padding; }

    // --- the controls' tint ---
    const Color& RendererColor() const { return renderer_color_; }
    // The change is immediate; durations are accepted for the controls' sake.
    void CrossFadeColor(const Color& target, float duration, bool ignore_time_scale, bool use_alpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignore_time_scale);

    // The colour it is drawn in: its colour, the tint and the alpha of its canvas groups.
    Color DrawColor() const;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Colour tweens and fades drive the colour.
    Color GetTweenColor() const override { return color_; }
    void SetTweenColor(const Color& color) override { SetColor(color); }

    // Whether a hit at the screen point survives the filters at and above the element (masks,
    // canvas groups), up to a canvas that sorts on its own.
    virtual bool Raycast(Vector2 screen_point) const;

protected:
    Color color_ = Color::White;
    bool raycast_target_ = true;
    Vector4 raycast_padding_;
    Color renderer_color_ = Color::White;
};

}  // namespace engine
