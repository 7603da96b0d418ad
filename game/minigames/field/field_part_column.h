#pragma once
// One column of a field part: its lane points (the column's children, in child order) and the
// point chosen free for the heroine at the last filling. The free points of neighbouring columns
// are never more than one lane apart, so they make a path through the field. Points named with
// "Rock" never carry an enemy and are never free; "AlwaysPumpkin" points are never free.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class Transform;
}

namespace game {

class FieldPartColumn : public engine::Behaviour {
public:
    static constexpr const char* kFree = "free";
    static constexpr const char* kRock = "Rock";
    static constexpr const char* kAlwaysPumpkin = "AlwaysPumpkin";

    void Reflect(engine::FieldVisitor&) override {}
    void Awake() override;

    // Chooses the free point (marked "free") within one lane of the previous column's, and
    // returns the points that get enemies: one big enemy, or a small one on every other point.
    std::vector<engine::Transform*> GetColumnsEnemyPoinsts(int previousFreePointIndex, bool firstColumnOfPart,
                                                           bool enemyIsBig);
    // The point the heroine passes through in this column; null when the column has no points.
    engine::Transform* GetFreePoint() const;
    // At most one point other than the free one, a plain one before a "Rock".
    std::vector<engine::Transform*> GetBigEnemiesPlaces(const std::vector<engine::Transform*>& columnPoints) const;
    // Every point neither free nor "Rock".
    static std::vector<engine::Transform*> GetSmallEnemiesPlaces(const std::vector<engine::Transform*>& columnPoints);

    int FreePointIndex() const { return _freePointIndex; }
    void SetFreePointIndex(int index) { _freePointIndex = index; }
    const std::vector<engine::Ref<engine::Transform>>& ColumnPoints() const { return _columnPoints; }

private:
    // The child indices that may become free after the previous column's free index.
    std::vector<int> FreeCandidates(int previousFreePointIndex, bool firstColumnOfPart) const;
    std::vector<engine::Transform*> Points() const;

    std::vector<engine::Ref<engine::Transform>> _columnPoints;
    int _freePointIndex = 0;
};

}  // namespace game
