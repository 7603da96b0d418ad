#pragma once
// What a component implements so that tweens can drive it. The transform tweens need nothing:
// the library writes Transform directly. Other components plug in by implementing one or both
// interfaces below next to their own properties:
//
//   class SpriteRenderer : public Component, public IColorTarget {
//       Color GetTweenColor() const override { return color_; }
//       void SetTweenColor(const Color& c) override { SetColor(c); }
//   };
//
// A tween of an interface target treats the component as its target and owner: when the
// component (or its object) is destroyed the tween dies silently. An implementation that is not
// an engine Object still works, but nothing watches its lifetime.
#include "engine/core/color.h"

namespace engine {

// Colour and alpha (sprite renderers, UI images and texts, lights, camera backgrounds).
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(const Color& color) = 0;
};

// Single numbers a component may expose to tweens.
enum class FloatProperty {
    Alpha,             // a canvas group's alpha
    Intensity,         // a light's intensity
    FillAmount,        // a UI image's fill amount
    OrthographicSize,  // a camera's orthographic size
    Value,             // a slider's value
    AnchoredPositionX, // a UI rect's anchored position
    AnchoredPositionY,
};

class IFloatTarget {
public:
    virtual ~IFloatTarget() = default;
    // False for a property the component does not have; a tween of it is refused with an error.
    virtual bool HasTweenFloat(FloatProperty property) const = 0;
    virtual float GetTweenFloat(FloatProperty property) const = 0;
    virtual void SetTweenFloat(FloatProperty property, float value) = 0;
};

}  // namespace engine
