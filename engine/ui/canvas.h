#pragma once
// The root of a piece of UI. In screen-space overlay mode its rect covers the screen and its world
// space is screen pixels (origin lower left), drawn above everything, ordered by the sorting order;
// in screen-space camera mode it fills a camera's view at a plane distance; in world mode it is
// an object of the scene like any other. A root canvas in a screen mode drives its own rect from
// the screen size and the scale factor (given by a canvas scaler on the same object, if any).
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

template <>
struct EnumInfo<RenderMode> {
    static constexpr EnumEntry<RenderMode> entries[] = {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                                        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                                        {RenderMode::WorldSpace, "WorldSpace"}};
};

class Canvas : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // --- mode and sorting ---
    RenderMode GetRenderMode() const { return render_mode_; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }
    // A nested canvas sorts on its own only when this is set.
    bool OverrideSorting() const { return override_sorting_; }
    void SetOverrideSorting(bool on) { override_sorting_ = on; }
    int SortingLayerID() const { return sorting_layer_id_; }
    void SetSortingLayerID(int id) { sorting_layer_id_ = id; }
    float PlaneDistance() const { return plane_distance_; }
    void SetPlaneDistance(float d);
    // The camera of camera mode, and the camera that turns screen points into rays in world mode.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // The sorting layer by name; an unknown name selects "Default" (with a warning).
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    // --- scale ---
    // The scale from canvas units to screen pixels of a root canvas in a screen mode.
    float ScaleFactor() const { return scale_factor_; }
    // Used when no canvas scaler sits beside the canvas.
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const;

    // --- tree ---
    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The canvas whose sorting this one's elements use: itself when root or overriding.
    Canvas* SortingCanvas();
    // The nearest enabled canvas at or above the object.
    static Canvas* FindFor(const GameObject* go);
    // Drawing order of root canvases with equal sorting: later enabled, later drawn.
    int RenderOrder() const { return render_order_; }

    // --- screen mapping ---
    // The camera that sees this canvas's elements: none for an overlay (or a camera canvas without
    // its camera), whose world space is screen pixels; in world mode the main camera unless set.
    Camera* EventCamera() const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // A ray into the canvas for a screen point.
    void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

    // Places a root canvas's rect for the screen (screen modes); nothing otherwise.
    void UpdateRootRect();

    // Enabled canvases in enabling order.
    static std::vector<Canvas*> ActiveCanvases();
    static void UpdateRootCanvases();
    // Root rects and layout, at once (normally done before input and before drawing).
    static void ForceUpdateCanvases();

private:
    RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
    int sorting_order_ = 0;
    bool override_sorting_ = false;
    int sorting_layer_id_ = 0;
    float plane_distance_ = 100.0f;
    float scale_factor_ = 1.0f;
    int render_order_ = 0;
    Ref<Camera> world_camera_;
};

}  // namespace engine
