#pragma once
// The endless landscape behind the ghost hunt: a row of three plain field parts drawn at random
// from a pool scrolls from right to left; a part that has left the screen goes back to the pool
// and a drawn one takes its place at the right end of the row. A background strip behind them
// wraps around at its own speed. Parts are recycled 1.0 beyond the screen's left edge, further
// out than the enemy field's, whose row helpers it shares.
//
// With fewer than three parts in the scene the row is laid out as far as the parts go (a logged
// error), and a recycled part comes straight back when the pool holds no other.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "game/data/random_list.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyFieldPart;

class EndlessFieldController : public engine::Behaviour {
public:
    static constexpr int kPartsOnField = 3;
    // A part or a strip piece wraps once its right edge is this far left of the screen's left edge.
    static constexpr float kMargin = 1.0f;

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;

    // Lays out the first three parts.
    void InitBackground();
    void StartMovingWorld() { _worldCanMoving = true; }
    void StopMovingWorld() { _worldCanMoving = false; }
    bool WorldCanMoving() const { return _worldCanMoving; }

    const std::vector<engine::Ref<engine::GameObject>>& ActiveParts() const { return _activePartsOfMInefield; }
    const std::vector<engine::Ref<engine::GameObject>>& PartsPool() const { return _partsOfField; }

    // The first element, in list order, at the largest world x.
    static engine::GameObject* GetRightestObjectFromList(
        const std::vector<engine::Ref<engine::GameObject>>& objectsList);
    static EnemyFieldPart* GetRightestObjectFromList(const std::vector<engine::Ref<EnemyFieldPart>>& objectsList);

private:
    void CreateStartingEnemyFieldParts();
    // A part drawn from those of the pool not in `previousParts`, taken out of the pool.
    engine::GameObject* GetRandomEnemyFieldPart(const std::vector<engine::Ref<engine::GameObject>>& previousParts);
    // Draws a part and puts it on the field against `left`.
    engine::GameObject* AddPartAfter(const engine::GameObject* left);
    void FieldPartsUpdate();
    void UpdateBackground();

    std::vector<engine::Ref<engine::GameObject>> _partsOfField;
    std::vector<engine::Ref<engine::GameObject>> _backgroundParts;
    float _bgSpeed = 0.5f;
    float _partsSpeed = 1;

    std::vector<engine::Ref<engine::GameObject>> _activePartsOfMInefield;
    RandomList<engine::Ref<engine::GameObject>> _randMineFieldParts{std::vector<engine::Ref<engine::GameObject>>{}};
    bool _worldCanMoving = false;
};

}  // namespace game
