#pragma once
// One column of a field part: its lane points (the column's children, in child order) and the
// point chosen free for the heroine at the last filling.
//
// A first cut: the points are collected and the free point is read; choosing it and placing
// enemies come with the endless field.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class Transform;
}

namespace game {

class FieldPartColumn : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor&) override {}
    void Awake() override;

    // The point the heroine passes through in this column; null when the column has no points.
    engine::Transform* GetFreePoint() const;

    int FreePointIndex() const { return _freePointIndex; }
    void SetFreePointIndex(int index) { _freePointIndex = index; }
    const std::vector<engine::Ref<engine::Transform>>& ColumnPoints() const { return _columnPoints; }

private:
    std::vector<engine::Ref<engine::Transform>> _columnPoints;
    int _freePointIndex = 0;
};

}  // namespace game
