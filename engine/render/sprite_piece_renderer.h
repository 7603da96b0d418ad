#pragma once
// A sprite renderer that draws one convex part of its sprite: the outline is given in fractions of
// the sprite's picture ((0, 0) its lower-left corner, (1, 1) its upper-right, before flips), so the
// part shows the same pixels it showed in the whole sprite. The sprite slicer leaves its pieces as
// these. An outline of fewer than three points draws nothing.
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace engine {

class SpritePieceRenderer : public SpriteRenderer {
public:
    void Reflect(FieldVisitor& f) override;

    // Counter-clockwise, convex.
    const std::vector<Vector2>& Outline() const { return outline_; }
    void SetOutline(std::vector<Vector2> fractions) { outline_ = std::move(fractions); }
    // The outline in the object's own space (world units before the transform), flips applied;
    // empty without a sprite.
    std::vector<Vector2> LocalOutline() const;

    bool HasContent() const override { return GetSprite() != nullptr && outline_.size() >= 3; }
    Bounds GetBounds() const override;

    // Where a fraction of the picture lies in the object's own space, flips applied.
    static Vector2 LocalPoint(const Sprite& sprite, Vector2 fraction, bool flip_x, bool flip_y);

private:
    std::vector<Vector2> outline_;
};

}  // namespace engine
