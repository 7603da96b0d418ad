#pragma once
// A picture on a canvas: a sprite (or an override sprite shown in its place) tinted by the colour,
// drawn whole, sliced, tiled or partly filled. Without a sprite it is a plain rectangle of its
// colour.
#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement, public IFloatTarget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    void Reflect(FieldVisitor& f) override;

    // --- picture ---
    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    // Shown instead of the sprite while set (a sprite-swap transition uses it).
    Sprite* OverrideSprite() const;
    void SetOverrideSprite(Sprite* sprite);
    // The override sprite, else the sprite; null for a plain rectangle.
    Sprite* ActiveSprite() const;
    // Sizes the rect to the active sprite's pixels at the canvas's reference density.
    void SetNativeSize();

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool PreserveAspect() const { return preserve_aspect_; }
    void SetPreserveAspect(bool on) { preserve_aspect_ = on; }
    bool FillCenter() const { return fill_center_; }
    void SetFillCenter(bool on) { fill_center_ = on; }
    FillMethod GetFillMethod() const { return fill_method_; }
    void SetFillMethod(FillMethod method) { fill_method_ = method; }
    // Clamped to 0…1.
    float FillAmount() const { return fill_amount_; }
    void SetFillAmount(float amount) { fill_amount_ = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return fill_clockwise_; }
    void SetFillClockwise(bool on) { fill_clockwise_ = on; }
    int FillOrigin() const { return fill_origin_; }
    void SetFillOrigin(int origin) { fill_origin_ = origin; }

    // The sprite's size in canvas units; nothing without a sprite.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    bool HasTweenFloat(FloatProperty p) const override { return p == FloatProperty::FillAmount; }
    float GetTweenFloat(FloatProperty) const override { return fill_amount_; }
    void SetTweenFloat(FloatProperty, float v) override { SetFillAmount(v); }

private:
    // Canvas units per sprite pixel.
    float UnitsPerPixel() const;

    Ref<Sprite> sprite_;
    Ref<Sprite> override_sprite_;
    Type type_ = Type::Simple;
    bool preserve_aspect_ = false;
    bool fill_center_ = true;
    FillMethod fill_method_ = FillMethod::Radial360;
    float fill_amount_ = 1;
    bool fill_clockwise_ = true;
    int fill_origin_ = 0;
};

template <>
struct EnumInfo<Image::Type> {
    static constexpr EnumEntry<Image::Type> entries[] = {{Image::Type::Simple, "Simple"},
                                                         {Image::Type::Sliced, "Sliced"},
                                                         {Image::Type::Tiled, "Tiled"},
                                                         {Image::Type::Filled, "Filled"}};
};
template <>
struct EnumInfo<Image::FillMethod> {
    static constexpr EnumEntry<Image::FillMethod> entries[] = {{Image::FillMethod::Horizontal, "Horizontal"},
                                                               {Image::FillMethod::Vertical, "Vertical"},
                                                               {Image::FillMethod::Radial90, "Radial90"},
                                                               {Image::FillMethod::Radial180, "Radial180"},
                                                               {Image::FillMethod::Radial360, "Radial360"}};
};

}  // namespace engine
