/*
 * Maps an outline in fractions of the sprite's picture to the object's own space, point by point
 * through LocalPoint, and derives world bounds from the transformed points.
 */
#include "engine/render/sprite_piece_renderer.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"

namespace engine {

void SpritePieceRenderer::Reflect(FieldVisitor& f) {
    f("outline", outline_);
    SpriteRenderer::Reflect(f);
}

Vector2 SpritePieceRenderer::LocalPoint(const Sprite& sprite, Vector2 fraction, bool flip_x, bool flip_y) {
    Vector3 c[4];
    sprite.LocalCorners(c);
    // Interpolates from the lower-left corner to the upper-right: between (-1, -1) and (1, 1) the
    // fraction (0.75, 0.5) gives (0.5, 0), and flip_x then makes it (-0.5, 0).
    Vector2 p(c[0].x + (c[2].x - c[0].x) * fraction.x, c[0].y + (c[2].y - c[0].y) * fraction.y);
    if (flip_x) p.x = -p.x;
    if (flip_y) p.y = -p.y;
    return p;
}

std::vector<Vector2> SpritePieceRenderer::LocalOutline() const {
    std::vector<Vector2> out;
    Sprite* sprite = GetSprite();
    if (!sprite) return out;
    out.reserve(outline_.size());
    for (Vector2 f : outline_) out.push_back(LocalPoint(*sprite, f, FlipX(), FlipY()));
    return out;
}

Bounds SpritePieceRenderer::GetBounds() const {
    std::vector<Vector2> local = LocalOutline();
    if (local.empty()) return Renderer::GetBounds();
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // Starts at the first point, not at the origin, which may lie outside the part.
    Bounds b(m.MultiplyPoint3x4(Vector3(local[0])), Vector3::Zero);
    for (size_t i = 1; i < local.size(); ++i) b.Encapsulate(m.MultiplyPoint3x4(Vector3(local[i])));
    return b;
}

}  // namespace engine
