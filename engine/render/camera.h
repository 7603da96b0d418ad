#pragma once
// A camera looking along its object's forward axis (+z for an unrotated object). Orthographic by
// default: it sees `orthographicSize` world units above and below its centre, and that times the
// aspect to either side. The screen is the platform screen (engine/platform/screen.h); the camera
// covers the part of it given by its viewport rectangle.
//
// Points: screen points are pixels from the lower-left corner; viewport points run from (0, 0) to
// (1, 1) over the camera's rectangle; the z of a screen or viewport point is the distance in front
// of the camera, in world units.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/tween/tween_targets.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct EnumInfo<CameraClearFlags> {
    static constexpr EnumEntry<CameraClearFlags> entries[] = {{CameraClearFlags::Skybox, "Skybox"},
                                                              {CameraClearFlags::SolidColor, "SolidColor"},
                                                              {CameraClearFlags::Depth, "Depth"},
                                                              {CameraClearFlags::Nothing, "Nothing"}};
};

class Camera : public Behaviour, public IFloatTarget {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // --- projection ---
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographic_size_; }
    void SetOrthographicSize(float size) { orthographic_size_ = size; }
    // Size tweens drive the orthographic size.
    bool HasTweenFloat(FloatProperty p) const override { return p == FloatProperty::OrthographicSize; }
    float GetTweenFloat(FloatProperty) const override { return orthographic_size_; }
    void SetTweenFloat(FloatProperty, float v) override { orthographic_size_ = v; }
    // Vertical, in degrees (perspective cameras).
    float FieldOfView() const { return field_of_view_; }
    void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // Width over height: the camera's pixel rectangle unless set; ResetAspect goes back to that.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }

    // --- output ---
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    CameraClearFlags ClearFlags() const { return clear_flags_; }
    void SetClearFlags(CameraClearFlags flags) { clear_flags_ = flags; }
    // Cameras draw in increasing depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Object layers the camera draws (bit n = layer n).
    int CullingMask() const { return culling_mask_; }
    void SetCullingMask(int mask) { culling_mask_ = mask; }
    // The part of the screen it covers, as fractions of the screen.
    const Rect& ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& r) { rect_ = r; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // --- conversions ---
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The world rectangle an orthographic camera sees (x, y); for a perspective camera, what it
    // sees at the distance of the z = 0 plane.
    Rect WorldViewRect() const;

private:
    // Half the view's height and width at distance `z` in front of the camera.
    Vector2 HalfExtents(float z) const;

    bool orthographic_ = true;
    float orthographic_size_ = 5.0f;
    float field_of_view_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float aspect_ = 0;  // 0: follow the pixel rectangle
    Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clear_flags_ = CameraClearFlags::SolidColor;
    float depth_ = 0;
    int culling_mask_ = -1;
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
