/*
 * Holds the settings shared by the 2D colliders and answers geometric questions about them, while
 * the physics world looks after the Box2D side. Enabling and disabling are passed on to that
 * world, and a new offset, density or outline goes through ShapeChanged, which asks it for a
 * rebuild. GetBounds and OverlapPoint do not look at the fixtures: they use WorldShapes, which
 * takes the subclass's LocalShapes through the current transform, so they also answer for a
 * collider that is not in physics.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <atomic>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {
// Grows by one with each collider, so a lower serial means an earlier creation.
std::uint64_t NextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

bool InsideConvex(const std::vector<Vector2>& pts, const Vector2& p) {
    // Inside when on the same side of every edge (either winding).
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // The sign tells the side of the edge. For the square (0,0), (2,0), (2,2), (0,2) and the
        // point (3,1), the first edge gives 2 and the second gives -2, so the point is outside.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // Zero means the point is on the line through this edge, which settles nothing; a point on
        // the outline therefore counts as inside.
        if (cross == 0) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}
}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()), binding_(std::make_unique<ColliderBinding>()) {}

// The members are destroyed only after this body, so binding_ still exists while the world lets go
// of the collider.
Collider2D::~Collider2D() { PhysicsWorld::Forget(this); }

void Collider2D::Reflect(FieldVisitor& f) {
    f("isTrigger", is_trigger_);
    f("offset", offset_);
    f("density", density_);
    if (f.GetMode() == FieldVisitor::Mode::Load) {
        loaded_from_data_ = true;
        // Loading writes the fields past the setters, so this one rebuild stands in for theirs.
        ShapeChanged();
    }
}

void Collider2D::OnEnable() { PhysicsWorld::Attach(this); }

void Collider2D::OnDisable() { PhysicsWorld::Disabled(this); }

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == is_trigger_) return;
    is_trigger_ = trigger;
    // Box2D can switch the sensor flag on an existing fixture, so no rebuild is needed here.
    for (b2Fixture* f : binding_->fixtures) f->SetSensor(trigger);
}

void Collider2D::SetOffset(const Vector2& offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    ShapeChanged();
}

void Collider2D::ShapeChanged() { PhysicsWorld::Rebuild(this); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return binding_->rigidbody.Get(); }

bool Collider2D::IsAttached() const { return binding_->body != nullptr; }

std::vector<ColliderShape> Collider2D::WorldShapes() const {
    std::vector<ColliderShape> shapes = LocalShapes();
    const Transform* t = GetTransform();
    Matrix4x4 m = t->LocalToWorldMatrix();
    Vector3 scale = t->LossyScale();
    // Absolute values keep a mirrored object's radius positive: a scale of (2, -3) turns a radius
    // of 0.5 into 1.5.
    float radius_scale = std::max(std::abs(scale.x), std::abs(scale.y));
    for (ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) {
            s.center = Vector2(m.MultiplyPoint3x4(Vector3(s.center)));
            s.radius *= radius_scale;
        } else {
            for (Vector2& p : s.points) p = Vector2(m.MultiplyPoint3x4(Vector3(p)));
        }
    }
    return shapes;
}

Bounds Collider2D::GetBounds() const {
    bool any = false;
    Vector3 lo, hi;
    // The first box sets lo and hi outright, because their starting values belong to no shape and
    // would distort the result.
    auto add = [&](Vector2 a, Vector2 b) {
        if (!any) {
            lo = Vector3(a);
            hi = Vector3(b);
            any = true;
        } else {
            lo = Vector3::Min(lo, Vector3(a));
            hi = Vector3::Max(hi, Vector3(b));
        }
    };
    for (const ColliderShape& s : WorldShapes()) {
        if (s.kind == ColliderShape::Kind::Circle)
            add(s.center - Vector2(s.radius, s.radius), s.center + Vector2(s.radius, s.radius));
        else
            for (const Vector2& p : s.points) add(p, p);
    }
    float z = GetTransform()->Position().z;
    // A collider without any pieces gets a box of zero size at its object's position.
    if (!any) return Bounds(GetTransform()->Position(), Vector3::Zero);
    // The shapes are flat, so the box has no thickness and lies at the object's depth.
    lo.z = hi.z = z;
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    for (const ColliderShape& s : WorldShapes()) {
        if (s.kind == ColliderShape::Kind::Circle) {
            if ((point - s.center).SqrMagnitude() <= s.radius * s.radius) return true;
        } else if (s.points.size() >= 3 && InsideConvex(s.points, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
