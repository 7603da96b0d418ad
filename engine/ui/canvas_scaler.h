#pragma once
// Gives a root canvas its scale factor. "Scale with screen size" keeps a reference resolution's
// layout on any screen: the expand mode fits the whole reference area inside the screen (the
// smaller of the two ratios), shrink fills the screen with it (the larger), and "match width or
// height" blends the two ratios logarithmically.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return reference_resolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return match_mode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height (match mode only).
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of the constant pixel size mode.
    float ScaleFactor() const { return constant_scale_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return reference_pixels_per_unit_; }
    void SetReferencePixelsPerUnit(float ppu) { reference_pixels_per_unit_ = ppu; }

    // The canvas scale factor for a screen of that many pixels at that density.
    float ComputeScaleFactor(float screen_width, float screen_height, float dpi) const;

private:
    void Apply();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    Vector2 reference_resolution_{800, 600};
    ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constant_scale_ = 1;
    float reference_pixels_per_unit_ = 100;
    // Dots per point: the physical mode keeps sizes in points.
    float physical_unit_dpi_ = 72;
    float fallback_screen_dpi_ = 96;
};

template <>
struct EnumInfo<CanvasScaler::ScaleMode> {
    static constexpr EnumEntry<CanvasScaler::ScaleMode> entries[] = {
        {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
        {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
};
template <>
struct EnumInfo<CanvasScaler::ScreenMatchMode> {
    static constexpr EnumEntry<CanvasScaler::ScreenMatchMode> entries[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
        {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}};
};

}  // namespace engine
