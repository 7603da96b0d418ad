#pragma once
// A snail or ghost of the scenery that goes back and forth along its way points (straight from the
// first to the last, or on a curve through all); pressed, it turns about and flees off screen,
// bobbing up and down, a ghost with a fright.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyMovingOnWay : public engine::Behaviour {
public:
    enum class EnemyType : std::int32_t { Snail = 0, Ghost = 1 };
    enum class WayType : std::int32_t { FromPointToPoint = 0, Path = 1 };
    // The way the art faces at a positive x scale.
    enum class EnemyDefaultLookingDirection : std::int32_t { Left = 0, Right = 1 };
    enum class EnemyMovingDirection : std::int32_t { Left = 0, Right = 1 };

    static constexpr float kFleeScreens = 2.5f;
    static constexpr float kFleeSpeedFactor = 0.8f;

    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;

    // The x scale's sign follows the moving direction.
    void SwitchLookDirectionToMoveDirection();
    void SwitchMovingDirection();

    EnemyMovingDirection CurrentMovingDirection() const { return _currentMovingDirection; }

private:
    std::vector<engine::Ref<engine::Transform>> _movingWay;
    float _movingSpeed = 5;
    EnemyType _enemyType = EnemyType::Snail;
    WayType _wayType = WayType::FromPointToPoint;
    EnemyDefaultLookingDirection _defaultLookingDirection = EnemyDefaultLookingDirection::Left;
    EnemyMovingDirection _startMovingDirection = EnemyMovingDirection::Right;
    engine::Ref<engine::Collider2D> _enemyCollider;
    engine::Ref<engine::Animator> _enemyAnimator;
    EnemyMovingDirection _currentMovingDirection = EnemyMovingDirection::Right;
    engine::Tween _movingTween;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::EnemyMovingOnWay::EnemyType> {
    static constexpr engine::EnumEntry<game::EnemyMovingOnWay::EnemyType> entries[] = {
        {game::EnemyMovingOnWay::EnemyType::Snail, "Snail"}, {game::EnemyMovingOnWay::EnemyType::Ghost, "Ghost"}};
};
template <>
struct engine::EnumInfo<game::EnemyMovingOnWay::WayType> {
    static constexpr engine::EnumEntry<game::EnemyMovingOnWay::WayType> entries[] = {
        {game::EnemyMovingOnWay::WayType::FromPointToPoint, "FromPointToPoint"},
        {game::EnemyMovingOnWay::WayType::Path, "Path"}};
};
template <>
struct engine::EnumInfo<game::EnemyMovingOnWay::EnemyDefaultLookingDirection> {
    static constexpr engine::EnumEntry<game::EnemyMovingOnWay::EnemyDefaultLookingDirection> entries[] = {
        {game::EnemyMovingOnWay::EnemyDefaultLookingDirection::Left, "Left"},
        {game::EnemyMovingOnWay::EnemyDefaultLookingDirection::Right, "Right"}};
};
template <>
struct engine::EnumInfo<game::EnemyMovingOnWay::EnemyMovingDirection> {
    static constexpr engine::EnumEntry<game::EnemyMovingOnWay::EnemyMovingDirection> entries[] = {
        {game::EnemyMovingOnWay::EnemyMovingDirection::Left, "Left"},
        {game::EnemyMovingOnWay::EnemyMovingDirection::Right, "Right"}};
};
