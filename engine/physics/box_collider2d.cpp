/*
 * Gives physics a rectangle as a single four-point polygon, and fits a newly added collider to the
 * sprite on its object unless its fields came from data.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void BoxCollider2D::Reflect(FieldVisitor& f) {
    // The size comes before the base fields, because the base class rebuilds the shape at the end
    // of a load and needs the new size by then.
    f("size", size_);
    Collider2D::Reflect(f);
}

void BoxCollider2D::Awake() {
    // Like an editor adding the collider: it takes the sprite's box.
    if (LoadedFromData()) return;
    auto* sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->GetSprite()) return;
    Bounds b = sr->GetSprite()->GetBounds();
    // Written directly, since SetOffset below rebuilds the shape once with both values in place.
    size_ = Vector2(b.Size());
    SetOffset(Vector2(b.center));
}

void BoxCollider2D::SetSize(const Vector2& size) {
    size_ = size;
    ShapeChanged();
}

std::vector<ColliderShape> BoxCollider2D::LocalShapes() const {
    // A negative size counts by its absolute value, which keeps the corners counter-clockwise.
    // Size (2, 4) with offset (1, 0) spans (0, -2) to (2, 2).
    Vector2 h(std::abs(size_.x) * 0.5f, std::abs(size_.y) * 0.5f);
    Vector2 o = Offset();
    ColliderShape s;
    s.points = {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    return {s};
}

}  // namespace engine
