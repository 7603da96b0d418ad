#include "game/minigames/graveyard/overwhelm_zombie_controller.h"

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/plompy_controller.h"
#include "game/minigames/graveyard/throwing_mud_controller.h"
#include "game/minigames/graveyard/zombie_in_grave.h"
#include "game/minigames/scenery/bg_skeleton_controller.h"
#include "localization/localization_manager.h"

namespace game {

namespace {
constexpr const char* kWalkTrigger = "walk";
constexpr const char* kTapSound = "stone";
constexpr const char* kFirstLine = "kx-128";
constexpr const char* kEnterLine = "kx-70";
constexpr const char* kWakeLine = "kx-68";
constexpr const char* kLastLine = "kx-69";
const engine::Vector3 kShownDial{533, -90, 0};
constexpr float kDialSlideSeconds = 1;
constexpr float kBriefingDelay = 0.5f;
constexpr float kPauseBeforeWake = 1;

QLM::PlayingSound Voice(const char* line) {
    return QLM::AudioController::PlaySound(line, QLM::StreamGroup::VOICE, 1.0f, false);
}

// The zombie of a collider on a grave's root: the component sits on the root's first child.
Enemy* ZombieOf(engine::Collider2D* collider) {
    engine::Transform* root = collider->GetTransform();
    return root->ChildCount() > 0 ? root->GetChild(0)->GetComponent<Enemy>() : nullptr;
}
}  // namespace

void OverwhelmZombieController::Reflect(engine::FieldVisitor& f) {
    HiddenObjectScene::Reflect(f);
    f("_skeletonController", _skeletonController);
    f("_skeletonGenerateDeltaTime", _skeletonGenerateDeltaTime);
}

void OverwhelmZombieController::Awake() {
    WireFieldGame();
    if (PlompyController* plompy = _plompyCharacter.Get())
        plompy->OnEnemyFieldEnter.Add(engine::Action<>(this, &OverwhelmZombieController::EnterBriefing));
    if (EndLessEnemyFieldController* field = _fieldController.Get()) {
        field->SetAreEnemiesBig(true);
        field->SetNecessarySwitchEnemiesToInactiveAnimation(false);
    }
}

// ---- the briefing ----

void OverwhelmZombieController::Start() {
    BaseFinderController* finder = _findController.Get();
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (finder) finder->InitFindController();
    if (field) field->InitEndlessEnemyField();
    if (engine::Camera* camera = engine::Camera::Main(); camera && field)
        camera->GetTransform()->SetPosition(field->GetBriefingCameraTarget());
    SetMouth(true);
    Keep(engine::Tweens::DelayedCall(kBriefingDelay, [this] { OpenBriefing(); }));
}

void OverwhelmZombieController::OpenBriefing() {
    QLM::AudioController::PlaySound("noch", QLM::StreamGroup::FX, 0.1f, true);
    QLM::AudioController::PlaySound("Scary music 2 (Loop 2)", QLM::StreamGroup::FX, 0.8f, true);
    const float line = Voice(kFirstLine);
    Keep(MoveCameraToHeroine(line).OnComplete([this] { StartWalk(); }));
}

void OverwhelmZombieController::StartWalk() {
    SetMouth(false);
    if (PlompyController* plompy = _plompyCharacter.Get())
        if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->SetTrigger(kWalkTrigger);
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (field) field->StartMovingWorld();
    if (BaseFinderController* finder = _findController.Get()) Keep(finder->ShowSearchedTypes());
    if (field) field->StartCountMovingTime();
    if (TimeController* dial = TimeController::Instance()) {
        dial->ShowTimer(kShownDial, kDialSlideSeconds);
        dial->StartCount(_searchDuration);
    }
    engine::Tweens::DelayedCall(kSkeletonsAfterWalk, [this] {
        _lastSkeletonGenerateTime = engine::Time::GetTime();
    }).SetLink(this);
}

void OverwhelmZombieController::EnterBriefing() {
    SetMouth(true);
    const float enter = Voice(kEnterLine);
    const engine::AudioClip* clip = QLM::LocalizationManager::GetSound(kEnterLine);
    engine::Tweens::DelayedCall(clip ? clip->Length() : 0, [this] { SetMouth(false); }).SetLink(this);
    Keep(engine::Tweens::DelayedCall(enter + kPauseBeforeWake, [this] {
        // Woken once: a zombie already risen would throw a second volley.
        if (Enemy* zombie = GetClosestEnemy(); zombie && !zombie->IsActivated()) zombie->ActivateEnemy();
        SetMouth(true);
        const float wake = Voice(kWakeLine);
        Keep(engine::Tweens::DelayedCall(wake, [this] {
            const float last = Voice(kLastLine);
            Keep(engine::Tweens::DelayedCall(last, [this] { SetMouth(false); }));
        }));
    }));
}

// ---- every frame ----

void OverwhelmZombieController::Update() {
    if (_timeIsOver) return;
    const float now = engine::Time::GetTime();
    if (_lastSkeletonGenerateTime != 0 && now > _lastSkeletonGenerateTime + _skeletonGenerateDeltaTime) {
        _lastSkeletonGenerateTime = now;
        if (BgSkeletonController* skeletons = _skeletonController.Get()) skeletons->CreateRandomBgEnemy();
    }
    if (!UpdateScaryAmbience()) return;
    if (_winThisGame) return;
    const PlompyController* plompy = _plompyCharacter.Get();
    if (!plompy || !plompy->IsPlompyEnteredEnemyField() || plompy->IsPlompyDeafened()) return;
    EnemyTouchController();
    EnemyAwakeController();
}

void OverwhelmZombieController::EnemyTouchController() { AnswerEnemyTap(kTapSound, ZombieOf); }

Enemy* OverwhelmZombieController::GetClosestEnemy() {
    return ClosestEnemy([](const Enemy* zombie) {
        const engine::Collider2D* collider = zombie->EnemyCollider();
        return !collider || collider->GetGameObject()->Name().find(ZombieInGrave::kOverwhelmed) == std::string::npos;
    });
}

// ---- the end ----

void OverwhelmZombieController::EndThisGame() {
    StopHeroine();
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StopMovingWorld();
    // Mud still in the air would cost time behind the window.
    for (ThrowingMudController* thrower : engine::GameObject::FindObjectsOfType<ThrowingMudController>())
        thrower->CancelVolleys();
    SwitchOffColliders();
    StopDial();
    CalmAwakeEnemies();
    HiddenObjectScene::EndThisGame();
}

}  // namespace game
