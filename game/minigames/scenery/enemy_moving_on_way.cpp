/*
 * Moves a creature to and fro with one endless tween until a press sends it fleeing. OnEnable puts
 * it on the first way point and starts the tween, and each finished pass turns
 * _currentMovingDirection and then the facing. OnMouseDown replaces the patrol with a flight the
 * opposite way and a bob. The facing is derived from _currentMovingDirection, so
 * SwitchLookDirectionToMoveDirection has to follow every change of that field.
 */
#include "game/minigames/scenery/enemy_moving_on_way.h"

#include "audio/audio_controller.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/data/log.h"
#include "game/minigames/common/local_bob.h"

namespace game {

namespace {
constexpr int kPathResolution = 10;
}  // namespace

void EnemyMovingOnWay::Reflect(engine::FieldVisitor& f) {
    f("_movingWay", _movingWay);
    f("_movingSpeed", _movingSpeed);
    f("_enemyType", _enemyType);
    f("_wayType", _wayType);
    f("_defaultLookingDirection", _defaultLookingDirection);
    f("_startMovingDirection", _startMovingDirection);
    f("_enemyCollider", _enemyCollider);
    f("_enemyAnimator", _enemyAnimator);
}

void EnemyMovingOnWay::OnEnable() {
    if (_movingWay.empty()) {
        Log::Error("Way point count equals 0. Set way points.");
        return;
    }
    // Earlier passes or a flight may have left another direction, so each enabling starts afresh.
    _currentMovingDirection = _startMovingDirection;
    SwitchLookDirectionToMoveDirection();
    engine::Transform* self = GetTransform();
    if (_movingWay.front()) self->SetLocalPosition(_movingWay.front()->LocalPosition());
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
    if (_wayType == WayType::FromPointToPoint) {
        // If the last way point is not set, the target is the creature's own position and it stays
        // in place.
        const engine::Transform* last = _movingWay.back().Get();
        _movingTween = engine::Tweens::LocalMove(self, last ? last->LocalPosition() : self->LocalPosition(), _movingSpeed)
                           .SetEase(engine::Ease::Linear);
    } else {
        // The curve starts where it stands, on the first way point.
        std::vector<engine::Vector3> points;
        for (size_t i = 1; i < _movingWay.size(); ++i)
            if (_movingWay[i]) points.push_back(_movingWay[i]->LocalPosition());
        _movingTween = engine::Tweens::LocalPath(self, std::move(points), _movingSpeed, engine::PathType::CatmullRom,
                                                 engine::PathMode::Sidescroller2D, kPathResolution);
    }
    // With Yoyo loops each step ends at one end of the way, which is exactly where the creature
    // must turn: out in the start direction, back in the other.
    _movingTween.SetLoops(-1, engine::LoopType::Yoyo).SetLink(this).OnStepComplete([this] {
        SwitchMovingDirection();
        SwitchLookDirectionToMoveDirection();
    });
}

void EnemyMovingOnWay::OnDisable() {
    // With no way points OnEnable returned before it made a tween.
    if (!_movingWay.empty()) _movingTween.Kill();
}

void EnemyMovingOnWay::OnMouseDown() {
    engine::Transform* self = GetTransform();
    // The patrol has to end first, or it would go on setting the position against the flight.
    engine::Tweens::Kill(self);
    // Ignores further presses during the flight; OnEnable switches the collider on again.
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(false);
    const engine::Camera* camera = engine::Camera::Main();
    // The width of the view in world units, as the orthographic size is half its height: size 5
    // and aspect 1.6 give 16. Without a camera it is 0, and so is the distance of the flight.
    const float screen = camera ? 2 * camera->OrthographicSize() * camera->Aspect() : 0;
    if (_enemyType == EnemyType::Ghost)
        if (engine::Animator* animator = _enemyAnimator.Get()) {
            QLM::AudioController::PlaySound("fright_ghost", QLM::StreamGroup::FX, 0.8f, false);
            animator->SetTrigger("fright");
        }
    const float x = self->Position().x;
    float target;
    if (_currentMovingDirection == EnemyMovingDirection::Right) {
        _currentMovingDirection = EnemyMovingDirection::Left;
        target = x - kFleeScreens * screen;
    } else {
        _currentMovingDirection = EnemyMovingDirection::Right;
        target = x + kFleeScreens * screen;
    }
    SwitchLookDirectionToMoveDirection();
    // The duration is distance over speed: for a view 16 wide and the default speed of 5, 2.5 * 16
    // = 40 units at 0.8 * 5 = 4 units a second take 10 s.
    engine::Tweens::MoveX(self, target, kFleeScreens * screen / (kFleeSpeedFactor * _movingSpeed))
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([self = engine::Ref(self)] {
            // Once the flight is over, this ends whatever tweens still run on the transform.
            if (self) engine::Tweens::Kill(self.Get());
        });
    // Bobbing from the middle of its first pass, so from where it is.
    const float r = engine::Random::Range(0.5f, 1.0f);
    const float d = engine::Random::Range(0.5f, 0.8f);
    BobLocalY(self, r, d, this);
}

void EnemyMovingOnWay::SwitchLookDirectionToMoveDirection() {
    engine::Transform* self = GetTransform();
    engine::Vector3 scale = self->LocalScale();
    // The two enums are compared by number, so their Left and Right values must stay equal. Art
    // that faces Left and moves Right needs a negative scale, so 0.5 becomes -0.5; a zero scale
    // has no sign to turn and is left alone.
    const bool positive = static_cast<int>(_currentMovingDirection) == static_cast<int>(_defaultLookingDirection);
    if ((scale.x > 0) != positive && scale.x != 0) {
        scale.x = -scale.x;
        self->SetLocalScale(scale);
    }
}

void EnemyMovingOnWay::SwitchMovingDirection() {
    _currentMovingDirection = _currentMovingDirection == EnemyMovingDirection::Right ? EnemyMovingDirection::Left
                                                                                     : EnemyMovingDirection::Right;
}

}  // namespace game
