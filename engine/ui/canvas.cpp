/*
 * Keeps a registry of enabled canvases and fits the rects of root canvases to the screen or to a
 * camera's view. Enabling a canvas, or changing its mode, distance, scale or camera, recomputes
 * its rect at once; UpdateRootCanvases does the same for all active ones. Nested canvases take
 * their event camera from the root found by walking up the parents, and their sorting from the
 * nearest overriding canvas or the root.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    // Grows with each enabling and is not reset, so a canvas that is disabled and enabled again
    // moves behind the others in order.
    int next_order = 0;
};
Registry& R() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

void Canvas::Reflect(FieldVisitor& f) {
    f("renderMode", render_mode_);
    f("sortingOrder", sorting_order_);
    f("overrideSorting", override_sorting_);
    f("sortingLayerID", sorting_layer_id_);
    std::string layer = SortingLayerName();
    f("sortingLayerName", layer);
    // The layer is stored both as an id and as a name. On loading, a name that differs from that
    // of the loaded id wins.
    if (f.GetMode() == FieldVisitor::Mode::Load && layer != SortingLayerName()) SetSortingLayerName(layer);
    f("planeDistance", plane_distance_);
    f("worldCamera", world_camera_);
    f("scaleFactor", scale_factor_);
}

void Canvas::OnEnable() {
    auto& r = R();
    std::erase_if(r.canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    r.canvases.emplace_back(this);
    render_order_ = r.next_order++;
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase_if(R().canvases, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    // Callers get a separate vector, so the registry may change while they loop over the result.
    std::vector<Canvas*> out;
    for (auto& ref : R().canvases)
        if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

void Canvas::SetRenderMode(RenderMode mode) {
    render_mode_ = mode;
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
    plane_distance_ = d;
    UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
    // The floor keeps the divisions by the scale in UpdateRootRect finite. An enabled canvas
    // scaler overwrites this value in the call below.
    scale_factor_ = Mathf::Max(0.01f, factor);
    UpdateRootRect();
}

Camera* Canvas::WorldCamera() const { return world_camera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    world_camera_ = camera;
    UpdateRootRect();
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(sorting_layer_id_); }

void Canvas::SetSortingLayerName(const std::string& name) { sorting_layer_id_ = SortingLayer::NameToID(name); }

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (!root->IsRootCanvas()) root = FindFor(root->GetTransform()->Parent()->GetGameObject());
    switch (root->render_mode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->world_camera_.Get();
        case RenderMode::WorldSpace: return root->world_camera_ ? root->world_camera_.Get() : Camera::Main();
    }
    return nullptr;
}

float Canvas::ReferencePixelsPerUnit() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) return scaler->ReferencePixelsPerUnit();
    return 100.0f;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Canvas::FindFor(const GameObject* go) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        for (auto* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform()->Parent();
    return !parent || !FindFor(parent->GetGameObject());
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (!c->IsRootCanvas()) c = FindFor(c->GetTransform()->Parent()->GetGameObject());
    return c;
}

Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    while (!c->IsRootCanvas() && !c->override_sorting_) c = FindFor(c->GetTransform()->Parent()->GetGameObject());
    return c;
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    if (Camera* camera = EventCamera()) return Vector2(camera->WorldToScreenPoint(world));
    return Vector2(world);
}

void Canvas::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    Camera* camera = EventCamera();
    if (!camera) {
        // World space is screen pixels here, so the ray starts at the pixel itself, set back by
        // the plane distance, and runs straight along z.
        origin = {screen.x, screen.y, -plane_distance_};
        direction = Vector3::Forward;
        return;
    }
    origin = camera->ScreenToWorldPoint({screen.x, screen.y, camera->NearClipPlane()});
    if (camera->Orthographic()) {
        // Orthographic rays are parallel; in perspective they fan out, so the direction is taken
        // from the near to the far point under the same pixel.
        direction = camera->GetTransform()->Forward();
    } else {
        Vector3 far = camera->ScreenToWorldPoint({screen.x, screen.y, camera->FarClipPlane()});
        direction = (far - origin).Normalized();
    }
}

void Canvas::UpdateRootRect() {
    if (!GetGameObject() || !IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect || render_mode_ == RenderMode::WorldSpace) return;
    Camera* camera = render_mode_ == RenderMode::ScreenSpaceCamera ? world_camera_.Get() : nullptr;
    Rect pixels = camera ? camera->PixelRect() : Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    float w = pixels.width;
    float h = pixels.height;
    float scale = scale_factor_;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scale = Mathf::Max(0.01f, scaler->ComputeScaleFactor(w, h, Screen::Dpi()));
    // Kept so that ScaleFactor() reports what the scaler computed.
    scale_factor_ = scale;

    // With both anchors on one point the size delta is the full size, whatever the parent's. A
    // 1920 x 1080 screen at scale 2 gives a rect of 960 x 540 units.
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w / scale, h / scale});
    // An overlay's world space is screen pixels: its centre is the screen's centre. A camera
    // canvas fills the camera's view at the plane distance, facing it.
    float world_scale = scale;
    Vector3 centre{pixels.x + w / 2, pixels.y + h / 2, 0};
    Quaternion rotation = Quaternion::Identity;
    if (camera) {
        Transform* ct = camera->GetTransform();
        float view_height = camera->Orthographic()
                                ? 2 * camera->OrthographicSize()
                                : 2 * plane_distance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // Makes the rect's height in units span the height of the view at the plane. An
        // orthographic size of 5 shows 10 world units, so a 540 unit high rect gets a scale of 10
        // / 540, about 0.0185.
        world_scale = h > 0 ? view_height / (h / scale) : 1;
        centre = ct->Position() + ct->Forward() * plane_distance_;
        rotation = ct->Rotation();
    }
    Vector3 parent_scale = rect->Parent() ? rect->Parent()->LossyScale() : Vector3::One;
    // Cancels the parent's scale, so the rect ends up with the wanted scale in the world. An axis
    // the parent scales to zero can't be cancelled and keeps the plain value.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    Vector3 local_scale{div(world_scale, parent_scale.x), div(world_scale, parent_scale.y), div(world_scale, parent_scale.z)};
    // Each value is written only when it differs, so repeated updates of an unchanged screen leave
    // the transform alone.
    if (rect->LocalScale() != local_scale) rect->SetLocalScale(local_scale);
    if (rect->Rotation() != rotation) rect->SetRotation(rotation);
    if (rect->Position() != centre) rect->SetPosition(centre);
}

void Canvas::UpdateRootCanvases() {
    for (Canvas* c : ActiveCanvases()) c->UpdateRootRect();
}

void Canvas::ForceUpdateCanvases() {
    // Root rects come first because the layout below them is worked out from their size.
    UpdateRootCanvases();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
