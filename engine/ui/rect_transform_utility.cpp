/*
 * Converts between screen points and a rectangle's world or local space, and tests or bounds the
 * rectangle on screen. The rect's canvas supplies the projection; without one, world x and y serve
 * as screen coordinates in both directions. Screen points are taken back by crossing a ray with
 * the rect's plane, while the containment test and the bounds work on the four projected corners.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
const Canvas* CanvasOf(const RectTransform* rect) { return Canvas::FindFor(rect->GetGameObject()); }

// Positive when p lies left of the line from a to b, negative on its right, zero on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, Vector3& world) {
    if (!rect) return false;
    Vector3 origin, direction;
    if (const Canvas* canvas = CanvasOf(rect)) {
        canvas->ScreenPointToRay(screen, origin, direction);
    } else {
        origin = {screen.x, screen.y, -100};
        direction = Vector3::Forward;
    }
    Vector3 normal = rect->Rotation() * Vector3::Forward;
    float along = Vector3::Dot(normal, direction);
    // A ray nearly parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(along) < 1e-6f) return false;
    // Without a canvas and with an unrotated rect at z 0, the ray starts at z -100, so t is 100
    // and the world point is the screen point at z 0.
    float t = Vector3::Dot(normal, rect->Position() - origin) / along;
    world = origin + direction * t;
    return true;
}

// Use the local point only when this returns true; it may already have been written when the final
// check fails.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    Vector3 s = rect->LossyScale();
    // A scale of zero flattens the rect, so no inverse transform exists.
    if (s.x == 0 || s.y == 0) return false;
    local = Vector2(rect->InverseTransformPoint(world));
    return std::isfinite(local.x) && std::isfinite(local.y);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, const Vector3& world) {
    const Canvas* canvas = rect ? CanvasOf(rect) : nullptr;
    return canvas ? canvas->WorldToScreenPoint(world) : Vector2(world);
}

// Needs a non-null rect. Padding is left, bottom, right, top in local units, so it scales and
// rotates with the rect; positive values enlarge it. Corners run lower-left, upper-left,
// upper-right, lower-right, the order the containment test relies on.
void RectTransformUtility::ScreenCorners(const RectTransform* rect, Vector2 out[4], Vector4 padding) {
    Rect r = rect->GetRect();
    Vector3 local[4] = {{r.XMin() - padding.x, r.YMin() - padding.y, 0},
                        {r.XMin() - padding.x, r.YMax() + padding.w, 0},
                        {r.XMax() + padding.z, r.YMax() + padding.w, 0},
                        {r.XMax() + padding.z, r.YMin() - padding.y, 0}};
    Matrix4x4 m = rect->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreenPoint(rect, m.MultiplyPoint3x4(local[i]));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, Vector4 padding) {
    if (!rect) return false;
    Vector2 c[4];
    ScreenCorners(rect, c, padding);
    // Inside a convex quad of either winding (a mirrored rect winds the other way); a quad
    // squashed to a line or a point contains nothing.
    float area = Cross(c[0], c[1], c[2]) + Cross(c[0], c[2], c[3]);
    // The sum is twice the signed area: a plain 10 by 10 rect gives -200, as its corners run
    // clockwise.
    if (std::fabs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.0f : -1.0f;
    // Multiplying by the sign makes the inner side positive for both windings. A point exactly on
    // an edge gives zero and counts as inside.
    for (int i = 0; i < 4; ++i)
        if (sign * Cross(c[i], c[(i + 1) % 4], screen) < 0) return false;
    return true;
}

// The upright box around the corners, so a rotated rect gets a larger one: a 10 by 10 square
// turned by 45 degrees gives about 14.1 each way.
Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    Vector2 c[4];
    ScreenCorners(rect, c);
    Vector2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
