#pragma once
// Base of the 2D colliders. A collider takes part in physics while it is enabled on an active
// object: on the rigid body of its object or of an ancestor when there is one, otherwise as a
// static collider that follows its transform.
//
// Triggers: a trigger collider reports, to every behaviour of its object and of the other's,
// OnTriggerEnter2D(other) when another collider starts to overlap it and OnTriggerExit2D(other)
// when it stops, is disabled, deactivated or destroyed. A pair only counts when at least one of
// the two is on a rigid body (any body type), and the messages reach disabled behaviours too.
// Overlaps are checked in the frame's physics phase.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/bounds.h"
#include "engine/core/vector.h"

namespace engine {

class Rigidbody2D;
struct ColliderBinding;

// A convex piece of an outline: a circle or a polygon of 3 to 8 points.
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center;  // circle
    float radius = 0;
    std::vector<Vector2> points;  // polygon
};

class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return is_trigger_; }
    void SetIsTrigger(bool trigger);
    const Vector2& Offset() const { return offset_; }
    void SetOffset(const Vector2& offset);
    float Density() const { return density_; }
    void SetDensity(float density);

    // The rigid body it moves with; null for a static collider or one not in physics.
    Rigidbody2D* AttachedRigidbody() const;
    // In physics now.
    bool IsAttached() const;
    // World box around it, from its current transform.
    Bounds GetBounds() const;
    // Whether a world point lies inside it, from its current transform.
    bool OverlapPoint(const Vector2& point) const;

    // The outline in the object's own space as convex pieces, offset applied.
    virtual std::vector<ColliderShape> LocalShapes() const = 0;
    // The same pieces in world space (x, y) under the current transform.
    std::vector<ColliderShape> WorldShapes() const;

    // Order of creation; breaks ties between colliders.
    std::uint64_t Serial() const { return serial_; }

protected:
    // Setters of outline values call it: an attached collider is rebuilt at once.
    void ShapeChanged();
    // True once data gave the fields (a run-time addition may fit itself to its sprite).
    bool LoadedFromData() const { return loaded_from_data_; }

private:
    friend class PhysicsWorld;
    bool is_trigger_ = false;
    Vector2 offset_;
    float density_ = 1.0f;
    bool loaded_from_data_ = false;
    std::uint64_t serial_;
    std::unique_ptr<ColliderBinding> binding_;
};

}  // namespace engine
