#pragma once
// Screen points and UI rects: whether a rect covers a point, where a point falls inside a rect,
// and a rect's extent on the screen. Screen points are pixels with the origin at the lower left;
// the rect's canvas says how its world space reaches the screen.
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point where the screen point's ray meets the rect's plane, in the rect's local space;
    // false when the ray runs along the plane or the rect is squashed flat.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, Vector3& world);
    // Padding (left, bottom, right, top) grows the rect; negative values shrink it.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, Vector4 padding = {});
    static Vector2 WorldToScreenPoint(const RectTransform* rect, const Vector3& world);
    // The screen corners of the rect (lower-left, upper-left, upper-right, lower-right).
    static void ScreenCorners(const RectTransform* rect, Vector2 out[4], Vector4 padding = {});
    // The smallest screen rectangle holding the rect.
    static Rect ScreenRect(const RectTransform* rect);
};

}  // namespace engine
