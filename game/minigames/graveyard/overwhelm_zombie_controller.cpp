/*
 * Runs the graveyard round on top of HiddenObjectScene, as a chain of delayed calls followed by
 * per-frame work. Start plays the opening line and then sets off the walk and the search; a later
 * event from the heroine starts EnterBriefing, which wakes the first zombie. Update feeds
 * skeletons to the background and hands enemies to the inherited logic until time is up. The
 * skeleton timer doubles as its own on-switch, zero meaning not started yet. EndThisGame halts
 * movement, mud, colliders and dial before the base class closes the round.
 */
#include "game/minigames/graveyard/overwhelm_zombie_controller.h"

#include "audio/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/plompy_controller.h"
#include "game/minigames/graveyard/throwing_mud_controller.h"
#include "game/minigames/graveyard/zombie_in_grave.h"
#include "game/minigames/scenery/bg_skeleton_controller.h"
#include "localization/localization_manager.h"

namespace game {

namespace {
constexpr const char* kTapSound = "stone";
constexpr const char* kFirstLine = "kx-128";
constexpr const char* kEnterLine = "kx-70";
constexpr const char* kWakeLine = "kx-68";
constexpr const char* kLastLine = "kx-69";
constexpr float kPauseBeforeWake = 1;

// The zombie of a collider on a grave's root: the component sits on the root's first child.
Enemy* ZombieOf(engine::Collider2D* collider) {
    // The child count is checked first because GetChild(0) needs a child; a root without children
    // yields null.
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
    BeginBriefing([this] { OpenBriefing(); });
}

void OverwhelmZombieController::OpenBriefing() {
    QLM::AudioController::PlaySound("noch", QLM::StreamGroup::FX, 0.1f, true);
    QLM::AudioController::PlaySound("Scary music 2 (Loop 2)", QLM::StreamGroup::FX, 0.8f, true);
    // Say starts the line and returns a time for the camera move; walk and search wait until that
    // move completes.
    Keep(MoveCameraToHeroine(Say(kFirstLine)).OnComplete([this] {
        StartWalk();
        StartSearch();
        // The first nonzero time switches the skeletons on. With the default gap of 12 s, the
        // first one is due just over 15 s after the walk starts.
        engine::Tweens::DelayedCall(kSkeletonsAfterWalk, [this] {
            _lastSkeletonGenerateTime = engine::Time::GetTime();
        }).SetLink(this);
    }));
}

void OverwhelmZombieController::EnterBriefing() {
    SetMouth(true);
    const float enter = Say(kEnterLine);
    const engine::AudioClip* clip = QLM::LocalizationManager::GetSound(kEnterLine);
    // The mouth follows the length of the clip itself, while the next step waits on the time Say
    // returned; with no clip the delay is 0.
    engine::Tweens::DelayedCall(clip ? clip->Length() : 0, [this] { SetMouth(false); }).SetLink(this);
    Keep(engine::Tweens::DelayedCall(enter + kPauseBeforeWake, [this] {
        // Woken once: a zombie already risen would throw a second volley.
        if (Enemy* zombie = GetClosestEnemy(); zombie && !zombie->IsActivated()) zombie->ActivateEnemy();
        SetMouth(true);
        // Say runs while the arguments are evaluated, so the line starts now and its returned time
        // delays the next one.
        Keep(engine::Tweens::DelayedCall(Say(kWakeLine), [this] {
            Keep(engine::Tweens::DelayedCall(Say(kLastLine), [this] { SetMouth(false); }));
        }));
    }));
}

// ---- every frame ----

void OverwhelmZombieController::Update() {
    if (_timeIsOver) return;
    const float now = engine::Time::GetTime();
    // The timer restarts from now, not from the missed due time, so one long frame brings a single
    // skeleton instead of a burst.
    if (_lastSkeletonGenerateTime != 0 && now > _lastSkeletonGenerateTime + _skeletonGenerateDeltaTime) {
        _lastSkeletonGenerateTime = now;
        if (BgSkeletonController* skeletons = _skeletonController.Get()) skeletons->CreateRandomBgEnemy();
    }
    if (UpdateScaryAmbience()) UpdateEnemies();
}

void OverwhelmZombieController::EnemyTouchController() { AnswerEnemyTap(kTapSound, ZombieOf); }

Enemy* OverwhelmZombieController::GetClosestEnemy() {
    // The mark is looked for on the collider's object, the grave's root, where
    // ZombieInGrave::DeactivateEnemy writes it. A zombie without a collider still qualifies.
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
