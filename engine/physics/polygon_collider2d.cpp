/*
 * Turns closed outlines into convex shapes for the physics world. Loaded data or the setters fill
 * the paths; LocalShapes then shifts each by the offset, makes it counter-clockwise and passes it
 * on whole or cut into triangles. The convexity, ear and inside tests rely on that winding, so it
 * has to be settled first.
 */
#include "engine/physics/polygon_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/data/reflect.h"

namespace engine {

namespace {

// Positive for counter-clockwise outlines: (0,0), (1,0), (0,1) gives 0.5, and the reverse order
// gives -0.5.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Assumes counter-clockwise points. Three in a row on one line give 0 and are allowed.
bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Points on an edge count as inside, so an ear touching another corner is not cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple outline (counter-clockwise) into triangles.
void Triangulate(std::vector<Vector2> p, std::vector<ColliderShape>& out) {
    // Each pass removes one point or leaves the loop, so this is only an upper bound.
    int guard = static_cast<int>(p.size() * p.size());
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (size_t j = 0; j < p.size() && empty; ++j) {
                const Vector2& q = p[j];
                // Compared by value, so a repeated point equal to a corner does not block the ear.
                if (q == a || q == b || q == c) continue;
                empty = !InTriangle(q, a, b, c);
            }
            if (!empty) continue;
            ColliderShape s;
            s.points = {a, b, c};
            out.push_back(std::move(s));
            // Only the ear's tip goes; its neighbours stay. Five points take two cuts, and the
            // remaining three form the last triangle below.
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was cut
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) {
        ColliderShape s;
        s.points = p;
        out.push_back(std::move(s));
    }
}

}  // namespace

void PolygonCollider2D::Reflect(FieldVisitor& f) {
    // Data gives one outline as "points" or several as "paths".
    if (f.GetMode() == FieldVisitor::Mode::Load && f.Data() && f.Data()->contains("points")) {
        std::vector<Vector2> points;
        f("points", points);
        paths_ = {points};
    }
    f("paths", paths_);
    Collider2D::Reflect(f);
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) { SetPath(0, points); }

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0) return;
    // A gap is filled with empty paths: setting index 3 when there is one path leaves 1 and 2
    // empty, and LocalShapes skips them.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = points;
    ShapeChanged();
}

std::vector<ColliderShape> PolygonCollider2D::LocalShapes() const {
    std::vector<ColliderShape> out;
    for (const auto& path : paths_) {
        if (path.size() < 3) continue;
        std::vector<Vector2> p;
        for (const Vector2& v : path) p.push_back(v + Offset());
        if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
        // Eight is Box2D's usual vertex limit for one polygon; a convex outline with more points
        // is cut up too.
        if (p.size() <= 8 && IsConvex(p)) {
            ColliderShape s;
            s.points = std::move(p);
            out.push_back(std::move(s));
        } else {
            Triangulate(std::move(p), out);
        }
    }
    return out;
}

}  // namespace engine
