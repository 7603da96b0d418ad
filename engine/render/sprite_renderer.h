#pragma once
// Draws one sprite at its object's pose, tinted by `color`; flips mirror it about its pivot.
#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class SpriteRenderer : public Renderer, public IColorTarget {
public:
    void Reflect(FieldVisitor& f) override;

    // Null when none is set or it is gone.
    Sprite* GetSprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flip_x_; }
    void SetFlipX(bool flip) { flip_x_ = flip; }
    bool FlipY() const { return flip_y_; }
    void SetFlipY(bool flip) { flip_y_ = flip; }

    // Colour tweens and fades drive the tint.
    Color GetTweenColor() const override { return color_; }
    void SetTweenColor(const Color& color) override { color_ = color; }

    bool HasContent() const override { return GetSprite() != nullptr; }
    Bounds GetBounds() const override;
    // Where the corners of the sprite's picture (its lower-left, upper-left, upper-right and
    // lower-right) land in world space, flips applied; false without a sprite.
    bool WorldCorners(Vector3 out[4]) const;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::White;
    bool flip_x_ = false;
    bool flip_y_ = false;
};

}  // namespace engine
