#pragma once
// A big enemy of the graveyard: a zombie lying in its grave under a tombstone on a lane point.
// Woken, it rises, idles for a second, throws a volley of mud at the screen and sinks back; a tap
// while it rises or idles makes its tombstone fall on it, and the zombie, "overwhelmed", is never
// woken again until it goes back to the pool. The collider (tag "Enemy") sits on its root object,
// this component on the root's first child.
#include <string>

#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/field/enemy.h"

namespace game {

class EndLessEnemyFieldController;
class OverwhelmZombieController;
class ThrowingMudController;

class ZombieInGrave : public Enemy {
public:
    static constexpr const char* kOverwhelmed = "overwhelmed";
    static constexpr float kIdleSeconds = 1;
    static constexpr float kOverwhelmSpeed = 1.7f;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // Back in the pool with a standing tombstone, lying, its mark and any pending attack gone.
    void ResetEnemy() override;
    // On the point, the grave's front on the point's layer and the zombie behind it.
    void SetEnemyToPointOnField(engine::Transform* pointToPut) override;
    // Rises, idles, throws, sinks.
    void ActivateEnemy() override;
    // Overwhelmed: the attack dies and the tombstone falls on it.
    void DeactivateEnemy() override;

    // --- animation events ---
    void GetMudInHand();
    void ThrowMud();
    void DeactivateMugInHand();
    void PlayIdleSound();
    void PlayAwakeSound();

    static std::string GetLayerNameByObectName(const std::string& objectName) { return LayerNameInName(objectName); }
    static std::string GetPreviousLayerNameByObectName(const std::string& objectName) {
        return PreviousLayerNameInName(objectName);
    }
    void SetScaleBasedOnSortingLayer(const std::string& layerName);
    // The grunt by the name of this object: "Farmer", "Fat" or "Pirate"; none otherwise.
    void GetIdleSound();

    engine::Transform* ZombieTransform() const { return _zombieTransform.Get(); }
    const std::string& IdleSoundName() const { return _idleSoundName; }

private:
    void Rise();
    void Throw();
    void Sink();
    void Push(engine::Tween tween);

    engine::Ref<OverwhelmZombieController> _overwhelmZombieController;
    engine::Ref<EndLessEnemyFieldController> _endlessController;
    engine::Ref<ThrowingMudController> _throwingController;
    engine::Ref<engine::SpriteRenderer> _graveGroundSprite;
    engine::Ref<engine::SpriteRenderer> _tombstoneIdleSprite;
    engine::Ref<engine::SpriteRenderer> _tombstoneHalfFallSprite;
    engine::Ref<engine::SpriteRenderer> _tombstoneFallSprite;
    engine::Ref<engine::ParticleSystem> _graveDustParticle;
    engine::Ref<engine::Transform> _zombieTransform;
    engine::Ref<engine::GameObject> _mudInHand;
    std::string _overwhelmTombAnimName = "OverhellmTombStone";
    std::string _shakeTombAnimName = "ShakeTombStone";
    engine::Ref<engine::Animator> _tombStoneAnimator;
    std::string _idleSoundName;
};

}  // namespace game
