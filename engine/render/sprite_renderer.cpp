/*
 * Places the sprite's quad in the world: WorldCorners flips the local corners and applies the
 * object's transform, and GetBounds boxes the result.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"

namespace engine {

void SpriteRenderer::Reflect(FieldVisitor& f) {
    f("sprite", sprite_);
    f("color", color_);
    f("flipX", flip_x_);
    f("flipY", flip_y_);
    Renderer::Reflect(f);
}

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    Sprite* sprite = GetSprite();
    if (!sprite) return false;
    sprite->LocalCorners(out);
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) {
        // Flips must come before the matrix, while the pivot is still the origin. The corners keep
        // their order, so a single flip reverses the winding.
        if (flip_x_) out[i].x = -out[i].x;
        if (flip_y_) out[i].y = -out[i].y;
        out[i] = m.MultiplyPoint3x4(out[i]);
    }
    return true;
}

Bounds SpriteRenderer::GetBounds() const {
    Vector3 c[4];
    if (!WorldCorners(c)) return Renderer::GetBounds();
    Bounds b(c[0], Vector3::Zero);
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

}  // namespace engine
