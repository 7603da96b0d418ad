#pragma once
// A background creature of a controller's pool (a record of scene data): its object and its
// animator, with the two settings a trip gives it, the sorting layer and the facing.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "game/minigames/scenery/route_way_points.h"

namespace game {

class BgEnemy {
public:
    void Reflect(engine::FieldVisitor& f) {
        f("_enemyTransform", _enemyTransform);
        f("_enemyAnimator", _enemyAnimator);
    }

    engine::Transform* EnemyTransform() const { return _enemyTransform.Get(); }
    engine::Animator* EnemyAnimator() const { return _enemyAnimator.Get(); }

    // The sprite renderer and the skeleton's mesh renderer of the transform and of everything below
    // it go to the layer.
    static void SetBgEnemySortingLayer(engine::Transform* enemyTransform, const std::string& sortingLayerName);
    // The art faces left at a positive x scale: Right makes it negative, Left positive.
    static void SetTransformDirection(engine::Transform* transformToSet, BgEnemyDirection direction);

    bool operator==(const BgEnemy& other) const { return _enemyTransform == other._enemyTransform; }

private:
    engine::Ref<engine::Transform> _enemyTransform;
    engine::Ref<engine::Animator> _enemyAnimator;
};

}  // namespace game
