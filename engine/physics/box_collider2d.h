#pragma once
// A rectangle of `size` around the offset. Added at run time to an object with a sprite, it
// takes the sprite's size.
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
