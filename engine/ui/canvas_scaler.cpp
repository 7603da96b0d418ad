/*
 * Computes a scale factor from the screen's size or density and has the canvas beside it refit its
 * rect whenever a setting used for that changes. The factor isn't pushed: Apply calls the canvas's
 * UpdateRootRect, which calls back into ComputeScaleFactor.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/data/reflect.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::Reflect(FieldVisitor& f) {
    f("uiScaleMode", mode_);
    f("referenceResolution", reference_resolution_);
    f("screenMatchMode", match_mode_);
    f("matchWidthOrHeight", match_);
    f("scaleFactor", constant_scale_);
    f("referencePixelsPerUnit", reference_pixels_per_unit_);
    f("physicalUnitDpi", physical_unit_dpi_);
    f("fallbackScreenDPI", fallback_screen_dpi_);
    // Runs after the last field, so the canvas sees the complete new settings.
    if (f.GetMode() == FieldVisitor::Mode::Load) Apply();
}

void CanvasScaler::OnEnable() { Apply(); }
void CanvasScaler::OnDisable() { Apply(); }

void CanvasScaler::Apply() {
    if (!GetGameObject()) return;
    if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Apply();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    reference_resolution_ = resolution;
    Apply();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    match_mode_ = mode;
    Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Apply();
}
void CanvasScaler::SetScaleFactor(float factor) {
    constant_scale_ = Mathf::Max(0.01f, factor);
    Apply();
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const {
    switch (mode_) {
        case ScaleMode::ConstantPixelSize: return constant_scale_;
        case ScaleMode::ConstantPhysicalSize: {
            // An unknown density falls back to the set one: 96 dots per inch over a unit of 72
            // gives 1.33.
            float current = dpi > 0 ? dpi : fallback_screen_dpi_;
            return current / (physical_unit_dpi_ > 0 ? physical_unit_dpi_ : 72.0f);
        }
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Also keeps zero out of the divisions and logarithms below.
    if (reference_resolution_.x <= 0 || reference_resolution_.y <= 0 || w <= 0 || h <= 0) return 1;
    float rw = w / reference_resolution_.x;
    float rh = h / reference_resolution_.y;
    switch (match_mode_) {
        case ScreenMatchMode::Expand: return Mathf::Min(rw, rh);
        case ScreenMatchMode::Shrink: return Mathf::Max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite ratios cancel out. With rw = 2, rh = 0.5 and a match of
    // 0.5 the logs 1 and -1 meet at 0, giving a scale of 1, where a plain average would give 1.25.
    float log = Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), match_);
    return std::pow(2.0f, log);
}

}  // namespace engine
