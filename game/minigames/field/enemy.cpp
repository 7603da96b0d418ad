#include "game/minigames/field/enemy.h"

namespace game {

void Enemy::Reflect(engine::FieldVisitor& f) {
    f("_enemyDeviationX", _enemyDeviationX);
    f("_enemyCollider", _enemyCollider);
    f("_enemySkeleton", _enemySkeleton);
    f("_enemyAnimator", _enemyAnimator);
    f("_enemyMeshRenderer", _enemyMeshRenderer);
}

}  // namespace game
