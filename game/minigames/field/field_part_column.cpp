/*
 * Picks the lane of a column that stays free and tells the part which other points get enemies.
 * Awake gathers the points, and a point's position in that list is its lane index everywhere, so
 * null entries are kept as gaps. GetColumnsEnemyPoinsts draws a lane near the previous one, marks
 * it by name and then sorts out the enemy places. Columns have to be handled in order, because the
 * index stored here is the starting lane for the next one.
 */
#include "game/minigames/field/field_part_column.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

namespace {
bool Has(const engine::Transform* point, const char* mark) {
    return point->GetGameObject()->Name().find(mark) != std::string::npos;
}
bool CanBeFree(const engine::Transform* point) {
    return !Has(point, FieldPartColumn::kRock) && !Has(point, FieldPartColumn::kAlwaysPumpkin);
}
}  // namespace

void FieldPartColumn::Awake() {
    // Cleared first, so a second Awake doesn't double the points and with them the lane count.
    _columnPoints.clear();
    for (engine::Transform* child : GetTransform()->Children()) _columnPoints.emplace_back(child);
}

std::vector<engine::Transform*> FieldPartColumn::Points() const {
    std::vector<engine::Transform*> points;
    for (const engine::Ref<engine::Transform>& ref : _columnPoints) points.push_back(ref.Get());
    return points;
}

engine::Transform* FieldPartColumn::GetFreePoint() const {
    // SetFreePointIndex stores any number unchecked, so the range is tested here.
    if (_freePointIndex < 0 || _freePointIndex >= static_cast<int>(_columnPoints.size())) return nullptr;
    return _columnPoints[_freePointIndex].Get();
}

std::vector<int> FieldPartColumn::FreeCandidates(int p, bool firstColumnOfPart) const {
    const std::vector<engine::Transform*> points = Points();
    const int c = static_cast<int>(points.size());
    std::vector<int> qualified;
    if (firstColumnOfPart) {
        for (int i = 0; i < c; ++i)
            if (points[i] && CanBeFree(points[i])) qualified.push_back(i);
        return qualified;
    }
    // Only lanes 0 to 2 can become free.
    std::vector<int> candidates;
    // In a column of three, previous lane 0 offers lanes 0 and 1, lane 1 offers all three, and
    // lane 2 offers 1 and 2.
    if (p <= 0)
        candidates = {0, 1};
    else if (p < c - 1)
        candidates = {0, 1, 2};
    else
        candidates = {1, 2};
    // Drops offers beyond the column or more than one lane away: with five points and p = 3, the
    // offers 0, 1 and 2 shrink to lane 2.
    for (int i : candidates)
        if (i < c && i >= p - 1 && i <= p + 1 && points[i] && CanBeFree(points[i])) qualified.push_back(i);
    return qualified;
}

std::vector<engine::Transform*> FieldPartColumn::GetColumnsEnemyPoinsts(int previousFreePointIndex,
                                                                        bool firstColumnOfPart, bool enemyIsBig) {
    const std::vector<int> candidates = FreeCandidates(previousFreePointIndex, firstColumnOfPart);
    if (candidates.empty()) {
        engine::Debug::LogError("FieldPartColumn: \"" + GetGameObject()->Name() +
                                "\" has no point that may be free next to lane " +
                                std::to_string(previousFreePointIndex) + "; its free point stays");
    } else {
        // Null points were ruled out among the candidates, so the dereference below holds. The
        // marking has to precede the sorting at the end, since small enemies avoid the free point
        // by its name, the big one by its index.
        _freePointIndex = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        engine::GameObject* free = _columnPoints[_freePointIndex]->GetGameObject();
        free->SetName(free->Name() + kFree);
    }
    const std::vector<engine::Transform*> points = Points();
    return enemyIsBig ? GetBigEnemiesPlaces(points) : GetSmallEnemiesPlaces(points);
}

std::vector<engine::Transform*> FieldPartColumn::GetBigEnemiesPlaces(
    const std::vector<engine::Transform*>& columnPoints) const {
    std::vector<engine::Transform*> candidates;
    for (int i = 0; i < static_cast<int>(columnPoints.size()); ++i)
        if (i != _freePointIndex && columnPoints[i]) candidates.push_back(columnPoints[i]);
    // A single rock among the candidates turns the random pick into a fixed one, the plain point
    // of lowest index. With lane 0 free and lane 1 a rock in a column of three, the enemy goes to
    // lane 2; if only rocks are left, there is none.
    bool anyRock = false;
    for (engine::Transform* point : candidates) anyRock = anyRock || Has(point, kRock);
    if (!anyRock) {
        if (candidates.empty()) return {};
        return {candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]};
    }
    for (engine::Transform* point : candidates)
        if (!Has(point, kRock)) return {point};
    return {};
}

std::vector<engine::Transform*> FieldPartColumn::GetSmallEnemiesPlaces(
    const std::vector<engine::Transform*>& columnPoints) {
    std::vector<engine::Transform*> places;
    for (engine::Transform* point : columnPoints)
        if (point && !Has(point, kFree) && !Has(point, kRock)) places.push_back(point);
    return places;
}

}  // namespace game
