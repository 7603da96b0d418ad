#include "game/minigames/finder/hidden_object_scene.h"

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/plompy_controller.h"

namespace game {

namespace {
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kTapSound = "knopka";
const engine::Vector3 kParkedDial{533, 110, 0};
constexpr float kEndSeconds = 1;
constexpr float kEndCameraSize = 5;
constexpr float kWakePointAhead = 7;
}  // namespace

void HiddenObjectScene::Reflect(engine::FieldVisitor& f) {
    f("_plompyCharacter", _plompyCharacter);
    f("_fieldController", _fieldController);
    f("_findController", _findController);
    f("_searchDuration", _searchDuration);
    f("_timeToTakeOffByEnemyAttack", _timeToTakeOffByEnemyAttack);
}

PlompyController* HiddenObjectScene::PlompyCharacter() const { return _plompyCharacter.Get(); }

void HiddenObjectScene::WireFieldGame() {
    if (PopUpList* window = PopUpList::Instance()) window->ActivatePopUpWindow();
    if (TimeController* dial = TimeController::Instance()) {
        dial->ActivateTimer(kParkedDial, false);
        dial->TimeIsOverEvent.Add(engine::Action<>(this, &HiddenObjectScene::TimeIsOverHandler));
    }
    if (BaseFinderController* finder = _findController.Get())
        finder->OnAllElementsFoundEvent.Add(engine::Action<>(this, &HiddenObjectScene::AllElementsFoundHandler));
    if (PlompyController* plompy = _plompyCharacter.Get()) {
        plompy->OnEnemyFieldEnter.Add(engine::Action<>(this, &HiddenObjectScene::StartCountEnemyActivatingTime));
        if (BaseFinderController* finder = _findController.Get())
            plompy->OnEnemyFieldEnter.Add(engine::Action<>(finder, &BaseFinderController::StartCountLastFoundTime));
    }
}

void HiddenObjectScene::Keep(engine::Tween tween) {
    if (!tween.IsActive()) return;
    tween.SetLink(this);
    _destroyableTweens.push_back(tween);
}

void HiddenObjectScene::OnDestroy() {
    if (TimeController::IsExist()) {
        TimeController* dial = TimeController::Instance();
        dial->TimeIsOverEvent.Remove(engine::Action<>(this, &HiddenObjectScene::TimeIsOverHandler));
        dial->DeactivateTimer();
    }
    KillPlaying(_destroyableTweens);
}

// ---- the ends ----

void HiddenObjectScene::AllElementsFoundHandler() {
    _winThisGame = true;
    EndThisGame();
}

void HiddenObjectScene::TimeIsOverHandler() {
    _timeIsOver = true;
    _winThisGame = false;
    EndThisGame();
}

void HiddenObjectScene::EndThisGame() {
    engine::Camera* camera = engine::Camera::Main();
    engine::Sequence end = engine::Tweens::NewSequence();
    if (BaseFinderController* finder = _findController.Get())
        if (engine::Tween hide = finder->HideSearchedTypes(); hide.IsActive()) end.Insert(0, hide);
    if (camera) {
        end.Insert(0, engine::Tweens::OrthoSize(camera, kEndCameraSize, kEndSeconds).SetEase(engine::Ease::Linear));
        end.Insert(0, engine::Tweens::MoveY(camera->GetTransform(), 0, kEndSeconds).SetEase(engine::Ease::Linear));
    }
    end.InsertCallback(kEndSeconds, [this] {
        PopUpList* window = PopUpList::Instance();
        if (window && !window->IsShown()) window->ShowPopUpWindow(_winThisGame);
    });
    Keep(end);
}

// ---- enemies ----

void HiddenObjectScene::EnemyTouchController() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}) : pointer;
    _touchedCollider = engine::Physics2D::OverlapPoint({world.x, world.y});
    engine::Collider2D* touched = _touchedCollider.Get();
    if (touched && touched->CompareTag(kEnemyTag)) {
        QLM::AudioController::PlaySound(kTapSound, QLM::StreamGroup::FX, 1.0f, false);
        if (Enemy* enemy = touched->GetComponent<Enemy>()) {
            EndLessEnemyFieldController* field = _fieldController.Get();
            if (enemy->IsActivated())
                enemy->DeactivateEnemy();
            else if (!field || !field->IsAnyEnemiesActivated())
                enemy->ActivateEnemy();
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _touchedCollider.Reset();
}

Enemy* HiddenObjectScene::GetClosestEnemy() {
    EndLessEnemyFieldController* field = _fieldController.Get();
    PlompyController* plompy = _plompyCharacter.Get();
    if (!field || !plompy) return nullptr;
    const engine::Vector3 at = plompy->GetTransform()->Position();
    const engine::Vector3 reference{at.x + kWakePointAhead, at.y, at.z};
    Enemy* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<Enemy>& ref : field->AllEnemiesOnField()) {
        Enemy* enemy = ref.Get();
        if (!enemy) continue;
        const float distance = engine::Vector3::Distance(enemy->GetTransform()->Position(), reference);
        if (!best || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

void HiddenObjectScene::EnemyAwakeController() {
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (!field) return;
    if (engine::Time::GetTime() > _lastEnemyActivatedTime + _enemyActivatedDelta && !field->IsAnyEnemiesActivated()) {
        UpdateLastEnemyActivatedTime();
        if (Enemy* enemy = GetClosestEnemy()) enemy->ActivateEnemy();
    }
}

void HiddenObjectScene::UpdateLastEnemyActivatedTime() { _lastEnemyActivatedTime = engine::Time::GetTime(); }

}  // namespace game
