/*
 * Moves the heroine through the enemy field and handles her being knocked down. Until she passes
 * the field's enter point, Update only watches for that moment; afterwards it fits her scale and
 * sorting layer to her height and picks the next way point once the current one is behind her. The
 * field does the horizontal scrolling, while a tween on her parent transform changes her height,
 * so stopping or starting the world has to act on both. A knock-down stops the world and the
 * search, and two delayed steps bring them back.
 */
#include "game/minigames/finder/plompy_controller.h"

#include <cmath>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/layer.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"
#include "game/navigation/sprite_order_and_layer_controller.h"

namespace game {

namespace {
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kWalkSound = "shagi";
constexpr const char* kStarsSound = "Vzryv1";

void PlayFx(const char* clip, float volume, bool loop = false) {
    QLM::AudioController::PlaySound(clip, QLM::StreamGroup::FX, volume, loop);
}
}  // namespace

void PlompyController::Reflect(engine::FieldVisitor& f) {
    f("_enemyFieldController", _enemyFieldController);
    f("_findController", _findController);
    f("_deafenedTime", _deafenedTime);
    f("_plompyParentTransform", _plompyParentTransform);
    f("_verticaMovingSpeed", _verticaMovingSpeed);
    f("_deltaScale", _deltaScale);
    f("_maxDelta", _maxDelta);
    // PrintEvent looks for this name and the next one among the events of the sneaking clip, so
    // these strings and the clip have to agree.
    f.Method("StopMovingWorld", &PlompyController::StopMovingWorld);
    f.Method("StartMovingWorld", &PlompyController::StartMovingWorld);
    f.Method("PlayFallingSound", &PlompyController::PlayFallingSound);
    f.Method("PlayFallEmotionSound", &PlompyController::PlayFallEmotionSound);
    f.Method("StartStarsSound", &PlompyController::StartStarsSound);
    f.Method("StopStarsSound", &PlompyController::StopStarsSound);
    f.Method("PlayLeftStepSound", &PlompyController::PlayLeftStepSound);
    f.Method("PlayRightStepSound", &PlompyController::PlayRightStepSound);
    f.Method("PrintEvent", &PlompyController::PrintEvent);
}

FieldPartColumn* PlompyController::NextColumn() const { return _nextColumn.Get(); }

void PlompyController::Awake() { _animator = GetComponent<engine::Animator>(); }

void PlompyController::Start() {
    _spriteController = GetComponent<SpriteOrderAndLayerController>();
    if (engine::Transform* parent = _plompyParentTransform.Get()) {
        // The scale and height she starts with are the reference for UpdateScale, so they are read
        // before any way point moves her.
        _startPlompyScale = parent->LocalScale();
        _startPlompyPositionY = parent->Position().y;
    }
}

// ---- every frame ----

void PlompyController::Update() {
    engine::Transform* parent = _plompyParentTransform.Get();
    EndLessEnemyFieldController* field = _enemyFieldController.Get();
    if (!parent || !field) return;
    if (!_isPlompyEnteredEnemyField) {
        const engine::Transform* enter = field->EnemyFieldEnterPoint();
        // The entry is tested with her own transform, while the way points below are compared with
        // her parent's position.
        if (enter && GetTransform()->Position().x > enter->Position().x) EnterEnemyField();
        return;
    }
    UpdateScale();
    LayerController();
    if (const engine::Transform* target = _targetPoint.Get(); target && target->Position().x < parent->Position().x)
        GetWayPointHandler();
}

void PlompyController::EnterEnemyField() {
    // Subscribers hear of the entry before the flag is set and before the search starts. The flag
    // then keeps Update from coming here again.
    if (OnEnemyFieldEnter.HasSubscribers()) OnEnemyFieldEnter.Invoke();
    _isPlompyEnteredEnemyField = true;
    if (BaseFinderController* finder = _findController.Get()) finder->StartSearching();
    QLM::AudioControllerBase::StopSound(kWalkSound);
    if (engine::Animator* animator = _animator.Get()) animator->Play(kSneakState);
    _isVerticalMovingEnabled = true;
    GetWayPointHandler();
}

// Picks the column with the smallest x that is still strictly to the right of her parent: with her
// at 3 and columns at 1, 5 and 9 it is the one at 5. The parent and the field are used unchecked,
// so both must be set, as Update makes sure on its own path.
FieldPartColumn* PlompyController::GetNextActiveColumn() const {
    const float x = _plompyParentTransform->Position().x;
    FieldPartColumn* best = nullptr;
    float bestX = 0;
    for (const engine::Ref<FieldPartColumn>& ref : _enemyFieldController->ActiveColumns()) {
        FieldPartColumn* column = ref.Get();
        if (!column) continue;
        const float cx = column->GetTransform()->Position().x;
        if (cx > x && (!best || cx < bestX)) {
            best = column;
            bestX = cx;
        }
    }
    return best;
}

void PlompyController::GetWayPointHandler() {
    FieldPartColumn* column = GetNextActiveColumn();
    if (!column) return;  // nothing ahead: she keeps her target
    // A column without a free point changes nothing. As long as the old target lies behind her,
    // Update asks again on the next frame.
    engine::Transform* point = column->GetFreePoint();
    if (!point) return;
    _nextColumn = column;
    _targetPoint = point;
    engine::Transform* parent = _plompyParentTransform.Get();
    // The time of the vertical move comes from the horizontal gap, whatever the height difference:
    // a gap of 6 at speed 2 gives a 3 s move. The speed is therefore measured along x and must not
    // be zero.
    const float distance = std::fabs(point->Position().x - parent->Position().x);
    _walking = engine::Tweens::MoveY(parent, point->Position().y, distance / _verticaMovingSpeed).SetLink(this);
    _walkStarted = true;
}

// Shrinks her as she goes up, to suggest depth. With a _deltaScale of 10, a rise of 1 gives 0.9 of
// the starting scale, and a drop of 1 gives 1.1. From _maxDelta upwards the last scale stays.
void PlompyController::UpdateScale() {
    engine::Transform* parent = _plompyParentTransform.Get();
    const float diff = parent->Position().y - _startPlompyPositionY;
    if (diff < _maxDelta) parent->SetLocalScale(_startPlompyScale * (1 - diff / _deltaScale));
}

void PlompyController::LayerController() {
    SpriteOrderAndLayerController* sprites = _spriteController.Get();
    if (!sprites) return;
    const float y = _plompyParentTransform->Position().y;
    const int far = engine::SortingLayer::NameToID(LayerName(Layer::FarLayer));
    const int middle = engine::SortingLayer::NameToID(LayerName(Layer::MiddleLayer));
    // The layer is set only when it differs from the present one. Exactly on the border neither
    // test holds, so she keeps the layer she has.
    if (y > kLayerBorderY && sprites->editorLayer() != far) sprites->SetEditorLayer(far);
    if (y < kLayerBorderY && sprites->editorLayer() != middle) sprites->SetEditorLayer(middle);
}

// ---- the boo ----

void PlompyController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag(kEnemyTag)) return;
    auto* pumpkin = other->GetComponent<SleepingPumpkin>();
    // Touching a sleeping pumpkin does nothing; only an awake one shouts, and it is handed the
    // heroine as its target.
    if (pumpkin && pumpkin->IsActivated()) pumpkin->ShoutAttack(this);
}

// Puts her down in three stages: the knock-down state for _deafenedTime, the get-up state for the
// length of its clip, then GetUp. With 3 s and a clip of 1.5 s, the world and the search return
// after 4.5 s. Once EndKnockDowns has run, a hit is ignored.
void PlompyController::PlompyDefeane() {
    if (_knockDownsEnded) return;
    engine::Animator* animator = _animator.Get();
    if (!Extensions::Extensions::GetClip(animator, kGetUpState))
        engine::Debug::LogError(std::string("PlompyController: no clip \"") + kGetUpState + "\"; she gets up at once");
    const float getUp = Extensions::Extensions::GetClipLen(animator, kGetUpState);
    _lastPlompyDeafinedTime = engine::Time::GetTime();
    _isPlompyDeafened = true;
    StopMovingWorld();
    if (BaseFinderController* finder = _findController.Get()) finder->StopSearching();
    if (animator) animator->Play(kKnockDownState);
    // Finished steps are dropped here, so the list does not grow with each hit and holds mainly
    // what EndKnockDowns may still have to kill.
    std::erase_if(_knockDownSteps, [](const engine::Tween& step) { return !step.IsActive(); });
    _knockDownSteps.push_back(engine::Tweens::DelayedCall(_deafenedTime, [this, getUp] {
        if (engine::Animator* a = _animator.Get()) a->Play(kGetUpState);
        // The second delay is made only when the first one ends, so it is added to the list at
        // that point to be killable as well.
        _knockDownSteps.push_back(engine::Tweens::DelayedCall(getUp, [this] { GetUp(); }).SetLink(this));
    }).SetLink(this));
}

void PlompyController::EndKnockDowns() {
    // The flag blocks new knock-downs and the kill ends the waiting steps, GetUp included. If she
    // is down at that moment, _isPlompyDeafened stays true.
    _knockDownsEnded = true;
    KillPlaying(_knockDownSteps);
}

// Undoes what the knock-down stopped: the field and her climb go on, the search accepts taps
// again, and she returns to sneaking.
void PlompyController::GetUp() {
    _isPlompyDeafened = false;
    StartMovingWorld();
    if (BaseFinderController* finder = _findController.Get()) finder->StartSearching();
    if (engine::Animator* animator = _animator.Get()) animator->Play(kSneakState);
}

// ---- animation events ----

void PlompyController::StopMovingWorld() {
    if (EndLessEnemyFieldController* field = _enemyFieldController.Get()) field->StopMovingWorld();
    // Before the first way point there is no climb to pause. Later it is paused along with the
    // field, because its duration was worked out from the distance the scrolling has to cover.
    if (_walkStarted)
        if (engine::Transform* parent = _plompyParentTransform.Get()) engine::Tweens::Pause(parent);
}

void PlompyController::StartMovingWorld() {
    if (EndLessEnemyFieldController* field = _enemyFieldController.Get()) field->StartMovingWorld();
    // Resumes the paused climb where it stopped, with its remaining time, instead of starting a
    // new one.
    if (_walkStarted)
        if (engine::Transform* parent = _plompyParentTransform.Get()) engine::Tweens::Play(parent);
}

void PlompyController::PlayFallingSound() { PlayFx("falling", 0.3f); }
void PlompyController::PlayFallEmotionSound() { PlayFx("Emocii 7", 0.2f); }
// This clip loops, so it plays on until StopStarsSound ends it by the same name.
void PlompyController::StartStarsSound() { PlayFx(kStarsSound, 0.5f, true); }
void PlompyController::StopStarsSound() { QLM::AudioControllerBase::StopSound(kStarsSound); }
void PlompyController::PlayLeftStepSound() { PlayFx("left_step", 0.2f); }
void PlompyController::PlayRightStepSound() { PlayFx("right_step", 0.2f); }

// Measures the gap between the two world events in the sneaking clip and logs it; it changes no
// state.
void PlompyController::PrintEvent() {
    const float between = Extensions::Extensions::GetTimeBetweenAnimationEvents(
        Extensions::Extensions::GetClip(_animator.Get(), kSneakState), "StopMovingWorld", "StartMovingWorld");
    engine::Debug::Log("PlompyController: the field pauses " + std::to_string(between) + " s in each step of \"" +
                       kSneakState + "\"");
}

}  // namespace game
