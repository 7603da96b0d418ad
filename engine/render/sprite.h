#pragma once
// A rectangle of a texture drawn as a quad: its pivot is the point placed at the object's
// position, and `pixelsPerUnit` texture pixels span one world unit.
//
// Sprites of atlases and files are owned by the resource cache. Sprites made with Create belong
// to the caller, who frees them with Object::Destroy when done (like a texture made at run time).
#include "engine/core/bounds.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {

class Texture2D;

class Sprite : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `pivot` is a fraction of the rectangle ((0.5, 0.5) is the centre).
    Sprite(Texture2D* texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A new sprite over part of a texture; null (logged) when the texture is missing or the
    // rectangle leaves it.
    static Sprite* Create(Texture2D* texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    // Null when the texture is gone.
    Texture2D* GetTexture() const;
    // In texture pixels.
    const Rect& GetRect() const { return rect_; }
    const Rect& TextureRect() const { return rect_; }
    // In pixels from the rectangle's lower-left corner.
    Vector2 Pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 PivotFraction() const { return pivot_; }
    float PixelsPerUnit() const { return pixels_per_unit_; }
    // The quad in the sprite's own space, in world units, centred on the pivot's offset.
    Bounds GetBounds() const;
    // The quad's corners in the sprite's own space: lower-left, upper-left, upper-right, lower-right.
    void LocalCorners(Vector3 out[4]) const;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixels_per_unit_;
};

}  // namespace engine
