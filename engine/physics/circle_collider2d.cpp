/*
 * Gives physics a single circle, and fits a newly added collider to the sprite on its object
 * unless its fields came from data.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void CircleCollider2D::Reflect(FieldVisitor& f) {
    // Visited before the base fields, whose load ends with a rebuild that uses this radius.
    f("radius", radius_);
    Collider2D::Reflect(f);
}

void CircleCollider2D::Awake() {
    if (LoadedFromData()) return;
    auto* sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->GetSprite()) return;
    Bounds b = sr->GetSprite()->GetBounds();
    // Half-sizes of 1 and 3 give a radius of 3, so the circle reaches past the sprite on its
    // shorter axis.
    radius_ = std::max(b.extents.x, b.extents.y);
    SetOffset(Vector2(b.center));
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::vector<ColliderShape> CircleCollider2D::LocalShapes() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = Offset();
    s.radius = std::abs(radius_);
    return {s};
}

}  // namespace engine
