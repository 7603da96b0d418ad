#pragma once
// The creatures on the lane points of the endless field: the zombies of the graveyard and the
// sleeping pumpkins of the forest. The field puts them on points and takes them back, the field
// game wakes and calms them, the heroine reacts to touching an awake one; each kind does the four
// operations its own way.
#include <span>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class Enemy : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;

    // Off the field and back in the field's enemy pool, asleep.
    virtual void ResetEnemy() = 0;
    // On the lane point, at a random offset within the deviation, its collider on. The field takes
    // it out of the pool itself.
    virtual void SetEnemyToPointOnField(engine::Transform* pointToPut) = 0;
    // Awake at once; the attack's delayed steps go on the attack stack.
    virtual void ActivateEnemy() = 0;
    // Kills the attack's steps still playing, asleep again.
    virtual void DeactivateEnemy() = 0;

    bool IsActivated() const { return _isActivated; }
    engine::Animator* EnemyAnimator() const { return _enemyAnimator.Get(); }
    engine::Collider2D* EnemyCollider() const { return _enemyCollider.Get(); }
    engine::SkeletonAnimation* EnemySkeleton() const { return _enemySkeleton.Get(); }
    engine::MeshRenderer* EnemyMeshRenderer() const { return _enemyMeshRenderer.Get(); }

    // A lane point's name holds the name of its sorting layer: the first layer, in drawing order,
    // whose name occurs in it; "Default" when none does.
    static std::string LayerNameInName(const std::string& objectName);
    // The layer drawn just before that one (the first layer itself when it is the first);
    // "Default" when none occurs.
    static std::string PreviousLayerNameInName(const std::string& objectName);

    struct LayerScale {
        const char* layer;
        float scale;
    };

protected:
    // The transform's scale, the same on every axis, by its lane's layer; another layer leaves it.
    static void ScaleByLayer(engine::Transform* transform, const std::string& layerName,
                             std::span<const LayerScale> scales);
    // An offset drawn from −deviation to +deviation, both included.
    float DrawDeviation() const;

    bool _isActivated = false;
    float _enemyDeviationX = 0;
    engine::Ref<engine::Collider2D> _enemyCollider;
    engine::Ref<engine::SkeletonAnimation> _enemySkeleton;
    engine::Ref<engine::Animator> _enemyAnimator;
    engine::Ref<engine::MeshRenderer> _enemyMeshRenderer;
    std::vector<engine::Tween> _attackTweens;
};

}  // namespace game
