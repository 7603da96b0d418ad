/*
 * Puts a creature with all its parts on one sorting layer and mirrors it by the sign of its x
 * scale.
 */
#include "game/minigames/scenery/bg_enemy.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void BgEnemy::SetBgEnemySortingLayer(engine::Transform* enemyTransform, const std::string& sortingLayerName) {
    if (!enemyTransform) return;
    if (auto* sprite = enemyTransform->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingLayerName(sortingLayerName);
    if (auto* skeleton = enemyTransform->GetComponent<engine::SkeletonAnimation>())
        if (engine::MeshRenderer* mesh = skeleton->GetMeshRenderer()) mesh->SetSortingLayerName(sortingLayerName);
    // The recursion reaches parts at every depth, whether or not their parent has a renderer.
    for (engine::Transform* child : enemyTransform->Children()) SetBgEnemySortingLayer(child, sortingLayerName);
}

void BgEnemy::SetTransformDirection(engine::Transform* transformToSet, BgEnemyDirection direction) {
    if (!transformToSet) return;
    engine::Vector3 scale = transformToSet->LocalScale();
    // Only a sign that disagrees is flipped, so repeated calls are harmless and the size is kept:
    // Right turns 0.6 into -0.6, and a second Right leaves it there.
    if ((direction == BgEnemyDirection::Right && scale.x > 0) || (direction == BgEnemyDirection::Left && scale.x < 0)) {
        scale.x = -scale.x;
        transformToSet->SetLocalScale(scale);
    }
}

}  // namespace game
