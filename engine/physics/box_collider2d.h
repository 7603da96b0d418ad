#pragma once
// A rectangle of `size` around the offset. Without a size from data (added at run time, or listed
// in a scene without fields) on an object with a sprite, it takes the sprite's box, as an editor
// would.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    void Reflect(FieldVisitor& f) override;
    void Awake() override;

    const Vector2& Size() const { return size_; }
    void SetSize(const Vector2& size);

    std::vector<ColliderShape> LocalShapes() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
