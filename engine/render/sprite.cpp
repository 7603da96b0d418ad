/*
 * Turns a pixel rectangle, a pivot and a density into a quad in world units; Create validates its
 * input before construction, and LocalCorners takes its corners from GetBounds, so both describe
 * the same quad.
 */
#include "engine/render/sprite.h"

#include "engine/core/debug.h"
#include "engine/render/texture2d.h"

namespace engine {

// A density that is not above 0 takes the default, which keeps GetBounds from dividing by zero.
Sprite::Sprite(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(texture),
      rect_(rect),
      pivot_(pivot),
      pixels_per_unit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is null");
        return nullptr;
    }
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height())) {
        Debug::LogError("Sprite.Create: the rectangle lies outside the texture '" + texture->Name() + "'");
        return nullptr;
    }
    auto* sprite = new Sprite(texture, rect, pivot, pixelsPerUnit);
    sprite->SetName(texture->Name());
    return sprite;
}

Texture2D* Sprite::GetTexture() const { return texture_.Get(); }

Bounds Sprite::GetBounds() const {
    Vector2 size(rect_.width / pixels_per_unit_, rect_.height / pixels_per_unit_);
    // The pivot is the origin, so the centre is the middle's offset from it: 200 x 100 pixels with
    // pivot (0, 0) at 100 per unit gives centre (1, 0.5) and size (2, 1).
    Vector2 centre = (Vector2(rect_.width, rect_.height) * 0.5f - Pivot()) / pixels_per_unit_;
    return Bounds(Vector3(centre), Vector3(size.x, size.y, 0));
}

void Sprite::LocalCorners(Vector3 out[4]) const {
    Bounds b = GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    out[0] = {lo.x, lo.y, 0};
    out[1] = {lo.x, hi.y, 0};
    out[2] = {hi.x, hi.y, 0};
    out[3] = {hi.x, lo.y, 0};
}

}  // namespace engine
