/*
 * Converts points between world space, the camera's viewport and screen pixels, and keeps the
 * shared list of enabled cameras. World and viewport meet through HalfExtents, the view's size at
 * a given distance; viewport and screen meet through PixelRect, the camera's share of the screen.
 * The world-to-screen conversions simply chain the two.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {
// Enabled cameras, in enable order. Entries are removed on disable and destruction.
std::vector<Camera*>& EnabledList() {
    // Allocated once and not freed, so a camera destroyed during program exit can still remove
    // itself.
    static auto* list = new std::vector<Camera*>();
    return *list;
}
}  // namespace

void Camera::Reflect(FieldVisitor& f) {
    f("orthographic", orthographic_);
    f("orthographicSize", orthographic_size_);
    f("fieldOfView", field_of_view_);
    f("nearClipPlane", near_);
    f("farClipPlane", far_);
    f("backgroundColor", background_);
    f("clearFlags", clear_flags_);
    f("depth", depth_);
    f("cullingMask", culling_mask_);
    f("rect", rect_);
}

void Camera::OnEnable() {
    auto& list = EnabledList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledList(), this); }

// Covers a camera destroyed without OnDisable, which would leave a dangling pointer in the list.
// Erasing an absent entry does nothing.
Camera::~Camera() { std::erase(EnabledList(), this); }

Camera* Camera::Main() {
    for (Camera* c : EnabledList())
        if (c->GetGameObject()->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() { return EnabledList(); }

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect r = PixelRect();
    // A 1920x1080 rectangle gives about 1.78; one without height falls back to 1 rather than
    // dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents(float z) const {
    // Orthographic size ignores distance, while perspective grows with it: 60 degrees at z = 10
    // gives 10 * tan(30°), about 5.77.
    float half_h = orthographic_ ? orthographic_size_ : z * std::tan(field_of_view_ * Mathf::Deg2Rad * 0.5f);
    return {half_h * Aspect(), half_h};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = GetTransform();
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    Vector2 half = HalfExtents(local.z);
    // A perspective view has no extent at the camera itself (z = 0), so the centre is returned
    // instead of dividing by zero.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    // Maps -half..half to 0..1: with a half height of 5, local y 2.5 becomes 0.75.
    // ViewportToWorldPoint undoes this.
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = GetTransform();
    Vector2 half = HalfExtents(v.z);
    Vector3 local((v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z);
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = PixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Rect Camera::WorldViewRect() const {
    float z = orthographic_ ? 0.0f : std::abs(GetTransform()->Position().z);
    // All four corners are needed because the camera may be rolled. A square view of half size 5
    // turned by 45 degrees has its (0, 0) and (1, 1) corners straight above each other; those two
    // alone would give a rectangle of no width.
    Vector3 a = ViewportToWorldPoint({0, 0, z});
    Vector3 b = ViewportToWorldPoint({1, 1, z});
    Vector3 c = ViewportToWorldPoint({0, 1, z});
    Vector3 d = ViewportToWorldPoint({1, 0, z});
    float xmin = std::min({a.x, b.x, c.x, d.x}), xmax = std::max({a.x, b.x, c.x, d.x});
    float ymin = std::min({a.y, b.y, c.y, d.y}), ymax = std::max({a.y, b.y, c.y, d.y});
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

}  // namespace engine
