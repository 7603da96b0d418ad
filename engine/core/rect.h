#pragma once
// An axis-aligned 2D rectangle from a corner (x, y) and a size. The edges can be moved one at a
// time: setting XMin keeps XMax where it was, as UI layout code expects.
#include <ostream>

#include "engine/core/vector.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return Mathf::Min(x, x + width); }
    constexpr float XMax() const { return Mathf::Max(x, x + width); }
    constexpr float YMin() const { return Mathf::Min(y, y + height); }
    constexpr float YMax() const { return Mathf::Max(y, y + height); }
    constexpr void SetXMin(float v) { float oldMax = x + width; x = v; width = oldMax - v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMin(float v) { float oldMax = y + height; y = v; height = oldMax - v; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) { x = p.x; y = p.y; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) { width = s.x; height = s.y; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr void SetMin(Vector2 m) { SetXMin(m.x); SetYMin(m.y); }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr void SetMax(Vector2 m) { SetXMax(m.x); SetYMax(m.y); }

    // Half-open: the min edges are inside, the max edges are not, so rects that share an edge
    // never both contain a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    constexpr bool Contains(Vector3 p) const { return Contains(Vector2(p)); }
    // True when the interiors share some area; touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
