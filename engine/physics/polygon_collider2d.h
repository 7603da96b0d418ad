#pragma once
// One or more closed outlines (paths) of points; concave outlines are cut into triangles.
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    void Reflect(FieldVisitor& f) override;

    // The first path.
    std::vector<Vector2> Points() const { return paths_.empty() ? std::vector<Vector2>() : paths_.front(); }
    void SetPoints(const std::vector<Vector2>& points);
    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // Empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, const std::vector<Vector2>& points);

    std::vector<ColliderShape> LocalShapes() const override;

private:
    std::vector<std::vector<Vector2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

}  // namespace engine
