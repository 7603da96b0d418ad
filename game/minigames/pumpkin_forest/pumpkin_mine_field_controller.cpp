#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/plompy_controller.h"

namespace game {

namespace {
constexpr const char* kWalkTrigger = "walk";
constexpr const char* kIdleState = "idle";
const engine::Vector3 kShownDial{533, -90, 0};
const engine::Vector3 kParkedDial{533, 110, 0};
constexpr float kDialSlideSeconds = 1;
}  // namespace

void PumpkinMineFieldController::Awake() {
    WireFieldGame();
    if (EndLessEnemyFieldController* field = _fieldController.Get()) {
        field->SetAreEnemiesBig(false);
        field->SetNecessarySwitchEnemiesToInactiveAnimation(true);
        field->SetInactiveAnimationName(kInactiveAnimation);
    }
}

// The briefing, first cut: straight to the walk and the search.
void PumpkinMineFieldController::Start() {
    BaseFinderController* finder = _findController.Get();
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (finder) finder->InitFindController();
    if (field) field->InitEndlessEnemyField();
    if (engine::Camera* camera = engine::Camera::Main(); camera && field)
        camera->GetTransform()->SetPosition(field->GetBriefingCameraTarget());
    if (PlompyController* plompy = _plompyCharacter.Get())
        if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->SetTrigger(kWalkTrigger);
    if (field) field->StartMovingWorld();
    if (finder) Keep(finder->ShowSearchedTypes());
    if (field) field->StartCountMovingTime();
    if (TimeController* dial = TimeController::Instance()) {
        dial->ShowTimer(kShownDial, kDialSlideSeconds);
        dial->StartCount(_searchDuration);
    }
}

void PumpkinMineFieldController::Update() {
    if (_timeIsOver || _winThisGame) return;
    const PlompyController* plompy = _plompyCharacter.Get();
    if (!plompy || !plompy->IsPlompyEnteredEnemyField() || plompy->IsPlompyDeafened()) return;
    EnemyTouchController();
    EnemyAwakeController();
}

void PumpkinMineFieldController::EndThisGame() {
    if (PlompyController* plompy = _plompyCharacter.Get()) {
        if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->Play(kIdleState);
        if (engine::Transform* parent = plompy->ParentTransform()) engine::Tweens::Kill(parent);
    }
    if (TimeController::IsExist()) {
        TimeController* dial = TimeController::Instance();
        dial->StopCount();
        dial->HideTimer(kParkedDial, kDialSlideSeconds);
    }
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StopMovingWorld();
    for (engine::Collider2D* collider : engine::GameObject::FindObjectsOfType<engine::Collider2D>())
        collider->GetGameObject()->GetComponent<engine::Collider2D>()->SetEnabled(false);
    HiddenObjectScene::EndThisGame();
}

}  // namespace game
