#pragma once
// The attacker of the pumpkin attack. Sent along a lane, it jumps from point to point towards the
// potion basket, pausing between jumps as its speed class says; at the lane's last point it steals
// a potion and jumps back two points at a time with the potion in its jaws, without pausing. Back
// at the spawn point, or shot to death, it returns to the pool and the lane is fed again shortly
// after. One, two or three hits kill it; the fewer it has left, the faster it goes. Its hat and
// pipe, when it has them, are knocked off by the shots.
//
// Every move and pending step is on the pumpkin's own stack, so StopMoving freezes it completely;
// the lane's re-feed is kept by the controller, which a later StopMoving cannot kill.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/minigames/pumpkin_attack/shooteble.h"

namespace engine {
class Collider2D;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class PumpkinAttackController;

enum class AngryPumpkinState : std::int32_t { STAY_IN_POOL = 0, MOVE_TO_ATTACK_TARGET = 1, GO_AWAY = 2 };

}  // namespace game

template <>
struct engine::EnumInfo<game::AngryPumpkinState> {
    static constexpr engine::EnumEntry<game::AngryPumpkinState> entries[] = {
        {game::AngryPumpkinState::STAY_IN_POOL, "STAY_IN_POOL"},
        {game::AngryPumpkinState::MOVE_TO_ATTACK_TARGET, "MOVE_TO_ATTACK_TARGET"},
        {game::AngryPumpkinState::GO_AWAY, "GO_AWAY"},
    };
};

namespace game {

class AngryPumpkin : public engine::Behaviour, public IShooteble {
public:
    enum class HitsToDieType : std::int32_t { One = 0, Two = 1, Three = 2 };
    enum class MovingMode : std::int32_t { Slow = 0, Average = 1, Fast = 2, WithoutStops = 3 };

    static constexpr const char* kJumpSpeed = "jumpSpeed";
    static constexpr const char* kAttackState = "atack";
    static constexpr const char* kGoAwayState = "atack2";
    static constexpr const char* kIdleState = "idel";

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    // --- the controller's calls ---
    // Caches the controller and the pumpkin's own parts.
    void Init();
    // Starts the attack along the lane (point 0 the spawn, the last point at the basket).
    void ActivatePumpkin(const std::vector<engine::Ref<engine::Transform>>& attackWay);
    // Halts every move and pending step; the pumpkin stays where it is, in the pool state.
    void StopMoving();
    // The sorting layer named in the transform's name (the first of the project's layers it holds).
    void SetEnemyLayerName(const engine::Transform* layerTransform);

    // --- shootable ---
    void SetInteractible(bool interactible) override;
    // Back to the pool; the lane it walked is fed again 0.5 to 1 s later.
    void MagicReached() override;

    // --- state ---
    AngryPumpkinState PumpkinState() const { return _pumpkinState; }
    std::string PumpkinLayerName() const;
    engine::Animator* PumpkinAnimator() const { return _animator.Get(); }
    int HealthCount() const { return _healthCount; }
    // A new health, and the speed class that goes with it.
    void SetHealthCount(int health);
    HitsToDieType PumpkinHitsToDieType() const { return _hitsToDieType; }
    engine::SpriteRenderer* Hat() const { return _hat.Get(); }
    engine::SpriteRenderer* Pipe() const { return _pipe.Get(); }
    MovingMode CurrentMovingMode() const { return _movingMode; }
    float TimeBetweenJumps() const { return _timeBetweenJumps; }
    float WayOffset() const { return _wayOffset; }
    const std::vector<engine::Ref<engine::Transform>>& WayOfAttack() const { return _wayOfAttack; }

    static std::string GetLayerNameByObectName(const std::string& objectName);

private:
    // `attackState` is not read: the pumpkin's own state decides.
    void SetMovingMode(AngryPumpkinState attackState, int hitsToDie);
    void SetHitsToDie();
    void Jump(const engine::Vector3& startJumpPos, const engine::Vector3& jumpTarget, float jumpDuration);
    void Land();
    // The next step after a landing.
    void WayController();
    void StealIngredient();
    void SetWayOffset();
    int IndexOnWay(const engine::Transform* point) const;
    // Pushed onto the pumpkin's stack, and dies with it.
    void Keep(engine::Tween tween);

    // serialized
    float _timeBetweenJumps = 0.35f;
    engine::Ref<engine::SpriteRenderer> _mandible;
    engine::Ref<engine::SpriteRenderer> _potionInMouth;
    engine::Ref<engine::GameObject> _pumpkinBody;
    engine::Ref<engine::SpriteRenderer> _hat;
    engine::Ref<engine::SpriteRenderer> _pipe;
    AngryPumpkinState _pumpkinState = AngryPumpkinState::STAY_IN_POOL;
    HitsToDieType _hitsToDieType = HitsToDieType::One;

    // set by Init
    engine::Ref<PumpkinAttackController> _attackController;
    int _healthCount = 0;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Transform> _currentSpawnPoint;
    float _preJumpDuration = 0;
    float _jumpDuration = 0;

    // run-time state
    engine::Ref<engine::Transform> _currentJumpTarget;
    std::vector<engine::Ref<engine::Transform>> _wayOfAttack;
    std::vector<engine::Tween> _pumpkinTweens;
    MovingMode _movingMode = MovingMode::Slow;
    float _wayOffset = 0;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::AngryPumpkin::HitsToDieType> {
    static constexpr engine::EnumEntry<game::AngryPumpkin::HitsToDieType> entries[] = {
        {game::AngryPumpkin::HitsToDieType::One, "One"},
        {game::AngryPumpkin::HitsToDieType::Two, "Two"},
        {game::AngryPumpkin::HitsToDieType::Three, "Three"},
    };
};

template <>
struct engine::EnumInfo<game::AngryPumpkin::MovingMode> {
    static constexpr engine::EnumEntry<game::AngryPumpkin::MovingMode> entries[] = {
        {game::AngryPumpkin::MovingMode::Slow, "Slow"},
        {game::AngryPumpkin::MovingMode::Average, "Average"},
        {game::AngryPumpkin::MovingMode::Fast, "Fast"},
        {game::AngryPumpkin::MovingMode::WithoutStops, "WithoutStops"},
    };
};
