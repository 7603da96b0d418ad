#pragma once
// An axis-aligned box given by its centre and half-size (extents). All tests are inclusive of the
// faces.
#include <ostream>

#include "engine/core/vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Note: takes the full size, not the extents.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 lo = Min(), hi = Max(), blo = b.Min(), bhi = b.Max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }
    constexpr void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }
    // The point of the box nearest p; p itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
    }
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
