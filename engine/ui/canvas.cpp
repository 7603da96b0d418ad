#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
struct Registry {
    std::vector<Ref<Canvas>> canvases;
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
    f("planeDistance", plane_distance_);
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
    scale_factor_ = Mathf::Max(0.01f, factor);
    UpdateRootRect();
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

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const { return Vector2(world); }

void Canvas::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    origin = {screen.x, screen.y, -plane_distance_};
    direction = Vector3::Forward;
}

void Canvas::UpdateRootRect() {
    if (!GetGameObject() || !IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect || render_mode_ == RenderMode::WorldSpace) return;
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    float scale = scale_factor_;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scale = Mathf::Max(0.01f, scaler->ComputeScaleFactor(w, h, Screen::Dpi()));
    scale_factor_ = scale;

    // Screen pixels are the canvas's world space: the rect's centre is the screen's centre.
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w / scale, h / scale});
    Vector3 parent_scale = rect->Parent() ? rect->Parent()->LossyScale() : Vector3::One;
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    Vector3 local_scale{div(scale, parent_scale.x), div(scale, parent_scale.y), div(scale, parent_scale.z)};
    if (rect->LocalScale() != local_scale) rect->SetLocalScale(local_scale);
    if (rect->Rotation() != Quaternion::Identity) rect->SetRotation(Quaternion::Identity);
    Vector3 centre{w / 2, h / 2, 0};
    if (rect->Position() != centre) rect->SetPosition(centre);
}

void Canvas::UpdateRootCanvases() {
    for (Canvas* c : ActiveCanvases()) c->UpdateRootRect();
}

void Canvas::ForceUpdateCanvases() {
    UpdateRootCanvases();
    LayoutRebuilder::RebuildAll();
}

}  // namespace engine
