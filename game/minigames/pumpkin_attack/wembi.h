#pragma once
// The heroine of the pumpkin attack, by the potion basket with her wand. A tap right of the basket
// starts her shooting animation; at its shooting moment a spark flies from the wand tip to the
// tapped point in 0.2 s and strikes the one thing lying within 1.5 world units of it: a pumpkin
// loses a health, has its pipe or hat knocked off or dies in a burst (and sometimes drops an
// ingredient); a dropped ingredient flies into the ingredient basket. Those ingredients are a
// reward on screen only: the game's reward comes from the end-of-game window.
//
// Her delayed steps are on the scene controller's stack and die with the scene; the flights of the
// spark, a knocked-off accessory and an ingredient end by themselves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/multicast_event.h"
#include "game/data/random_list.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AngryPumpkin;
class PumpkinAttackController;

// The member names are the animator triggers of the two animations.
enum class PlompyStateInPumpkinAttack : std::int32_t { Idle = 0, MagicShoot = 1 };

}  // namespace game

template <>
struct engine::EnumInfo<game::PlompyStateInPumpkinAttack> {
    static constexpr engine::EnumEntry<game::PlompyStateInPumpkinAttack> entries[] = {
        {game::PlompyStateInPumpkinAttack::Idle, "Idle"},
        {game::PlompyStateInPumpkinAttack::MagicShoot, "MagicShoot"},
    };
};

namespace game {

class Wembi : public engine::Behaviour {
public:
    static constexpr const char* kShootState = "magic_shoot";
    static constexpr float kHitRadius = 1.5f;
    static constexpr float kSparkSeconds = 0.2f;
    static constexpr const char* kFirstIngredientLine = "kx-66";

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    // --- shooting ---
    // Aims at the world point and starts the shot.
    void Shoot(const engine::Vector3& shootingTarget);
    void SwitchAnimation(PlompyStateInPumpkinAttack animState);
    // Runs the actions around one pass of the animator state on layer 0.
    engine::Routine _Waiter(std::string animName, std::function<void()> beforeTransition,
                            std::function<void()> actionWhenStartAnimation,
                            std::function<void()> actionWhenAnimationEnd);
    // The shooting clip's event: the spark flies.
    void MagicShoot();
    void ShowWandShining();
    void HideWandShing();

    // --- what the spark strikes ---
    void OnHitPumpkin(AngryPumpkin* pumpkin, const engine::Vector3& target);
    void OnFoundObject(engine::Transform* foundObject);
    void BitOff(engine::SpriteRenderer* bitOffObject);
    static void SetParticlesLayer(engine::GameObject* particleObject, const std::string& layerName);

    // --- speaking ---
    // The line with the talking mouth; the callback `nextActionDelay` s after the line. The
    // result is the line's length (0 when there is no such clip).
    float Speak(const std::string& speech, float nextActionDelay, std::function<void()> onSpeechEnd,
                bool isPlayingSpeech);
    // Her animator's layer 1: the talking mouth or none.
    void SetMouth(bool talking);

    // Raised whenever she is switched back to Idle.
    MulticastEvent<> OnIdle;

    engine::Transform* HitObject() const { return _hitObject.Get(); }
    void SetHitObject(engine::Transform* value) { _hitObject = value; }
    bool IsShooting() const { return _isShooting; }
    const engine::Vector3& ShootingTarget() const { return _shootingTarget; }
    bool FirstIngredientIsFound() const { return _firstIngredientIsFound; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& IngredientParticlesPool() const {
        return _ingredientParticlesPool;
    }
    const std::vector<engine::Ref<engine::ParticleSystem>>& PumpkinDeathParticlesPool() const {
        return _pumpkinDeathParticlesPool;
    }

private:
    void Strike(const engine::Vector3& target);
    void DropIngredient(AngryPumpkin* pumpkin, const engine::Vector3& target);
    void PlayDeathBurst(AngryPumpkin* pumpkin, const engine::Vector3& target);
    void Bring(engine::Transform* ingredient, engine::ParticleSystem* sparkle);
    // Onto the scene controller's stack (or linked to her alone when it is gone).
    void Keep(engine::Tween tween);

    // serialized
    engine::Ref<engine::ParticleSystem> _wandShiningParticle;
    engine::Ref<engine::ParticleSystem> _shootParticle;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    engine::Ref<engine::Transform> _forShootStartPos;
    engine::Ref<engine::Transform> _ingredientsParticleParent;
    engine::Ref<engine::Transform> _deathPumpkinParticleParent;
    engine::Ref<engine::Transform> _hitObject;
    engine::Ref<engine::ParticleSystem> _hitPumpkinParticle;

    // run-time state
    std::vector<engine::Ref<engine::ParticleSystem>> _ingredientParticlesPool;
    std::vector<engine::Ref<engine::ParticleSystem>> _pumpkinDeathParticlesPool;
    engine::Ref<PumpkinAttackController> _attackController;
    engine::Ref<engine::Animator> _animator;
    bool _isShooting = false;
    engine::Vector3 _shootingTarget;
    float _foundObjectsSpeed = 10;
    bool _firstIngredientIsFound = false;
    std::vector<std::string> _happySounds{"yb-kx-27", "yb-kx-28", "yb-kx-29"};
    RandomList<std::string> _randHappySound{std::vector<std::string>{}};
};

}  // namespace game
