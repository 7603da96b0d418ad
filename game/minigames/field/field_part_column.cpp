#include "game/minigames/field/field_part_column.h"

#include "engine/core/transform.h"

namespace game {

void FieldPartColumn::Awake() {
    _columnPoints.clear();
    for (engine::Transform* child : GetTransform()->Children()) _columnPoints.emplace_back(child);
}

engine::Transform* FieldPartColumn::GetFreePoint() const {
    if (_freePointIndex < 0 || _freePointIndex >= static_cast<int>(_columnPoints.size())) return nullptr;
    return _columnPoints[_freePointIndex].Get();
}

}  // namespace game
