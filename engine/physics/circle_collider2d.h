#pragma once
// A circle of `radius` around the offset; under a non-uniform scale it takes the larger axis.
// Without a radius from data on an object with a sprite, it takes the sprite's larger half-size.
#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    void Reflect(FieldVisitor& f) override;
    void Awake() override;

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    std::vector<ColliderShape> LocalShapes() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
