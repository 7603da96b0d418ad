#pragma once
// The heroine of the field finder games. She stands at a fixed place of the screen while the field
// scrolls past from right to left. Once the field's enter point lies to her left she starts the
// search, sneaks, and from then on slides up and down to the free lane of each next column, larger
// as she comes forward (lower) and smaller as she goes back, on the sorting layer of her depth. A
// booing sleeping pumpkin knocks her down for a while: the field and the search stop until she is
// up again. The events of her animations play her steps and falls and pause the field at each
// sneaking step.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/multicast_event.h"

namespace engine {
class Animator;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class BaseFinderController;
class EndLessEnemyFieldController;
class FieldPartColumn;
class SpriteOrderAndLayerController;

class PlompyController : public engine::Behaviour {
public:
    static constexpr const char* kSneakState = "kradetsya";
    static constexpr const char* kKnockDownState = "plompi udar001";
    static constexpr const char* kGetUpState = "plompi vstayot";
    static constexpr float kLayerBorderY = -1.9f;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The boo of a sleeping pumpkin knocks her down.
    void PlompyDefeane();
    // The game is over: a pending knock-down or get-up step dies and later boos knock her down no
    // more, so nothing restarts the field and the search behind the end window.
    void EndKnockDowns();
    // Animation events, and the knock-down: the field stops or moves, her walk pauses with it.
    void StopMovingWorld();
    void StartMovingWorld();
    void PlayFallingSound();
    void PlayFallEmotionSound();
    void StartStarsSound();
    void StopStarsSound();
    void PlayLeftStepSound();
    void PlayRightStepSound();
    // Developer action: the pause of the field within one sneaking step.
    void PrintEvent();

    // Raised when she enters the field.
    MulticastEvent<> OnEnemyFieldEnter;

    bool isVerticalMovingEnabled() const { return _isVerticalMovingEnabled; }
    void SetIsVerticalMovingEnabled(bool value) { _isVerticalMovingEnabled = value; }
    FieldPartColumn* NextColumn() const;
    engine::Transform* TargetPoint() const { return _targetPoint.Get(); }
    bool IsPlompyEnteredEnemyField() const { return _isPlompyEnteredEnemyField; }
    float DeafenedTime() const { return _deafenedTime; }
    bool IsPlompyDeafened() const { return _isPlompyDeafened; }
    void SetIsPlompyDeafened(bool value) { _isPlompyDeafened = value; }
    float LastPlompyDeafinedTime() const { return _lastPlompyDeafinedTime; }
    void SetLastPlompyDeafinedTime(float value) { _lastPlompyDeafinedTime = value; }
    engine::Transform* ParentTransform() const { return _plompyParentTransform.Get(); }

private:
    void EnterEnemyField();
    // The column with the smallest x strictly right of her, and a walk to its free point.
    void GetWayPointHandler();
    FieldPartColumn* GetNextActiveColumn() const;
    void UpdateScale();
    void LayerController();
    void GetUp();

    engine::Ref<EndLessEnemyFieldController> _enemyFieldController;
    engine::Ref<BaseFinderController> _findController;
    float _deafenedTime = 2;
    engine::Ref<engine::Transform> _plompyParentTransform;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<SpriteOrderAndLayerController> _spriteController;
    engine::Ref<FieldPartColumn> _nextColumn;
    engine::Ref<engine::Transform> _targetPoint;
    bool _isVerticalMovingEnabled = false;
    bool _isPlompyDeafened = false;
    bool _isPlompyEnteredEnemyField = false;
    bool _isPlompyStoppedDuringWalking = false;
    float _verticaMovingSpeed = 1;
    engine::Vector3 _startPlompyScale{1, 1, 1};
    float _startPlompyPositionY = 0;
    float _deltaScale = 10;
    float _maxDelta = 1.5f;
    engine::Tween _walking;
    bool _walkStarted = false;
    std::vector<engine::Tween> _knockDownSteps;
    bool _knockDownsEnded = false;
    float _lastPlompyDeafinedTime = 0;
};

}  // namespace game
