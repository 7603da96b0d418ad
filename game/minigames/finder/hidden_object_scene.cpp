/*
 * Carries the steps that the field finder games share: the wiring, the briefing, the walk, the
 * search, the enemies and the end. WireFieldGame ties the dial, the finder and the heroine to
 * handlers here, and a win or a timeout sets its flags and then goes through the virtual
 * EndThisGame. The enemy rules work on the field's list of enemies and on one shared time stamp,
 * the last waking, which is first set when the heroine enters the field. The tweens made here are
 * kept in a list or linked to the scene, so that they end with it.
 */
#include "game/minigames/finder/hidden_object_scene.h"

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/talking_mouth.h"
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
// The parked and shown places share x, so the dial slides only in y, by 200 units: from 110 to -90
// and back.
const engine::Vector3 kParkedDial{533, 110, 0};
const engine::Vector3 kShownDial{533, -90, 0};
// The dial slides in and out, and the end's camera moves, in this time.
constexpr float kEndSeconds = 1;
constexpr float kBriefingDelay = 0.5f;
constexpr const char* kWalkTrigger = "walk";
constexpr float kEndCameraSize = 5;
constexpr float kWakePointAhead = 7;
constexpr float kCameraAheadOfHeroine = 4.3f;
constexpr float kCameraZ = -10;
constexpr const char* kIdleState = "idle";
constexpr const char* kWolfCall = "wolf";
constexpr const char* kOwlCall = "sova notchy";
constexpr float kScaryVolume = 0.3f;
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
    // The wake rule's quiet time and the finder's hint clock both count from the field entry, so
    // the briefing and the walk up to the field use up neither.
    if (PlompyController* plompy = _plompyCharacter.Get()) {
        plompy->OnEnemyFieldEnter.Add(engine::Action<>(this, &HiddenObjectScene::StartCountEnemyActivatingTime));
        if (BaseFinderController* finder = _findController.Get())
            plompy->OnEnemyFieldEnter.Add(engine::Action<>(finder, &BaseFinderController::StartCountLastFoundTime));
    }
}

void HiddenObjectScene::Keep(engine::Tween tween) {
    // A step may hand over an empty tween, for instance when there is no panel to move; there is
    // nothing to link or to kill later.
    if (!tween.IsActive()) return;
    tween.SetLink(this);
    _destroyableTweens.push_back(tween);
}

void HiddenObjectScene::OnDestroy() {
    // The dial is reached through a static instance and holds a handler bound to this scene. The
    // handler has to be removed here, or a later timeout would call into a destroyed object.
    if (TimeController::IsExist()) {
        TimeController* dial = TimeController::Instance();
        dial->TimeIsOverEvent.Remove(engine::Action<>(this, &HiddenObjectScene::TimeIsOverHandler));
        dial->DeactivateTimer();
    }
    KillPlaying(_destroyableTweens);
}

// ---- the ends ----

void HiddenObjectScene::AllElementsFoundHandler() {
    // Set before the end starts, because the end's last callback reads this flag to tell the
    // window which result to show.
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
    // The panel, the zoom and the camera move are all inserted at 0 and run side by side. The
    // callback at 1 s does not depend on them, so the window still opens when the camera or the
    // finder is absent.
    engine::Sequence end = engine::Tweens::NewSequence();
    if (BaseFinderController* finder = _findController.Get())
        if (engine::Tween hide = finder->HideSearchedTypes(); hide.IsActive()) end.Insert(0, hide);
    if (camera) {
        end.Insert(0, engine::Tweens::OrthoSize(camera, kEndCameraSize, kEndSeconds).SetEase(engine::Ease::Linear));
        end.Insert(0, engine::Tweens::MoveY(camera->GetTransform(), 0, kEndSeconds).SetEase(engine::Ease::Linear));
    }
    end.InsertCallback(kEndSeconds, [this] {
        PopUpList* window = PopUpList::Instance();
        // Both ends of a game lead here, so a window that is already open is left as it is.
        if (window && !window->IsShown()) window->ShowPopUpWindow(_winThisGame);
    });
    Keep(end);
}

// ---- enemies ----

void HiddenObjectScene::EnemyTouchController() {
    AnswerEnemyTap(kTapSound, [](engine::Collider2D* touched) { return touched->GetComponent<Enemy>(); });
}

void HiddenObjectScene::AnswerEnemyTap(const char* sound, const std::function<Enemy*(engine::Collider2D*)>& enemyOf) {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}) : pointer;
    _touchedCollider = engine::Physics2D::OverlapPoint({world.x, world.y});
    engine::Collider2D* touched = _touchedCollider.Get();
    if (touched && touched->CompareTag(kEnemyTag)) {
        // The sound answers a press on a tagged collider even when no enemy is found for it or
        // when the enemy's state stays the same.
        QLM::AudioController::PlaySound(sound, QLM::StreamGroup::FX, 1.0f, false);
        if (Enemy* enemy = enemyOf(touched)) {
            EndLessEnemyFieldController* field = _fieldController.Get();
            // Calming needs no further condition, while waking first asks the field, so that a tap
            // does not add a second awake enemy. With no field set, a sleeping enemy simply wakes.
            if (enemy->IsActivated())
                enemy->DeactivateEnemy();
            else if (!field || !field->IsAnyEnemiesActivated())
                enemy->ActivateEnemy();
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _touchedCollider.Reset();
}

Enemy* HiddenObjectScene::GetClosestEnemy() {
    return ClosestEnemy([](const Enemy*) { return true; });
}

Enemy* HiddenObjectScene::ClosestEnemy(const std::function<bool(const Enemy*)>& accept) {
    EndLessEnemyFieldController* field = _fieldController.Get();
    PlompyController* plompy = _plompyCharacter.Get();
    if (!field || !plompy) return nullptr;
    const engine::Vector3 at = plompy->GetTransform()->Position();
    // Distances are measured from this point and not from the heroine, which favours enemies ahead
    // of her. With her at x 0 and all at her height, an enemy at 5 is 2 away and wins over one at
    // 10, which is 3 away, and one at -1, which is 8 away.
    const engine::Vector3 reference{at.x + kWakePointAhead, at.y, at.z};
    Enemy* best = nullptr;
    float bestDistance = 0;
    for (const engine::Ref<Enemy>& ref : field->AllEnemiesOnField()) {
        Enemy* enemy = ref.Get();
        if (!enemy || !field->IsEnemyOnActivePart(enemy) || !accept(enemy)) continue;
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
        // The stamp moves before an enemy is looked for, so a try that finds none also costs a
        // full wait. With the last stamp at 10 s, the first try comes just after 17 s and the next
        // one about 7 s later.
        UpdateLastEnemyActivatedTime();
        if (Enemy* enemy = GetClosestEnemy()) enemy->ActivateEnemy();
    }
}

void HiddenObjectScene::UpdateLastEnemyActivatedTime() { _lastEnemyActivatedTime = engine::Time::GetTime(); }

// ---- shared steps of the two games ----

void HiddenObjectScene::BeginBriefing(std::function<void()> opening) {
    BaseFinderController* finder = _findController.Get();
    EndLessEnemyFieldController* field = _fieldController.Get();
    // The finder goes first, because the field spreads its objects from the bags that the finder
    // fills in its draw. The camera comes after the field, which supplies the place where the
    // briefing starts.
    if (finder) finder->InitFindController();
    if (field) field->InitEndlessEnemyField();
    if (engine::Camera* camera = engine::Camera::Main(); camera && field)
        camera->GetTransform()->SetPosition(field->GetBriefingCameraTarget());
    SetMouth(true);
    // Kept, so that the opening does not run on a scene destroyed within the half second.
    Keep(engine::Tweens::DelayedCall(kBriefingDelay, std::move(opening)));
}

float HiddenObjectScene::Say(const char* line) {
    return QLM::AudioController::PlaySound(line, QLM::StreamGroup::VOICE, 1.0f, false);
}

void HiddenObjectScene::StartWalk() {
    SetMouth(false);
    if (PlompyController* plompy = _plompyCharacter.Get())
        if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->SetTrigger(kWalkTrigger);
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StartMovingWorld();
}

void HiddenObjectScene::StartSearch() {
    if (BaseFinderController* finder = _findController.Get()) Keep(finder->ShowSearchedTypes());
    if (EndLessEnemyFieldController* field = _fieldController.Get()) field->StartCountMovingTime();
    if (TimeController* dial = TimeController::Instance()) {
        dial->ShowTimer(kShownDial, kEndSeconds);
        // The count starts together with the slide, so the first second of the search passes while
        // the dial is still coming in.
        dial->StartCount(_searchDuration);
    }
}

void HiddenObjectScene::UpdateEnemies() {
    if (_winThisGame) return;
    const PlompyController* plompy = _plompyCharacter.Get();
    if (!plompy || !plompy->IsPlompyEnteredEnemyField() || plompy->IsPlompyDeafened()) return;
    // The tap is answered before the wake rule runs, so the rule asks the field about awake
    // enemies after the child's own change.
    EnemyTouchController();
    EnemyAwakeController();
}

void HiddenObjectScene::SetMouth(bool talking) {
    if (PlompyController* plompy = _plompyCharacter.Get())
        SetTalkingMouth(plompy->GetComponent<engine::Animator>(), talking);
}

engine::Tween HiddenObjectScene::MoveCameraToHeroine(float seconds) {
    engine::Camera* camera = engine::Camera::Main();
    PlompyController* plompy = _plompyCharacter.Get();
    // An empty delay of the same length stands in for the move, so whatever a caller chains after
    // it keeps its timing.
    if (!camera || !plompy) return engine::Tweens::DelayedCall(seconds, [] {}).SetLink(this);
    engine::Transform* t = camera->GetTransform();
    // The target is taken once, at the call, and does not follow her afterwards. With her at x 10
    // the camera goes to x 14.3; its height stays and its z becomes -10.
    const engine::Vector3 to{plompy->GetTransform()->Position().x + kCameraAheadOfHeroine, t->Position().y,
                             kCameraZ};
    return engine::Tweens::Move(t, to, seconds).SetEase(engine::Ease::Linear).SetLink(this);
}

bool HiddenObjectScene::UpdateScaryAmbience() {
    const float now = engine::Time::GetTime();
    // Stamp and delay both start at 0, so the first call falls due as soon as the clock is above
    // 0. While a delay is running the answer is true, even after a win.
    if (now <= _lastRandomScaryEffectTime + _randomScaryEffectDelta) return true;
    // Leaves the stamp untouched, so while the win stands each later call ends here too and no
    // further sound plays.
    if (_winThisGame) return false;
    _lastRandomScaryEffectTime = now;
    // The integer range leaves out its upper bound, so this gives 8 or 9, and the range 0 to 2
    // below gives 0 or 1.
    _randomScaryEffectDelta = static_cast<float>(engine::Random::Range(8, 10));
    const char* call = engine::Random::Range(0, 2) == 0 ? kWolfCall : kOwlCall;
    QLM::AudioController::PlaySound(call, QLM::StreamGroup::FX, kScaryVolume, false);
    return true;
}

void HiddenObjectScene::StopHeroine() {
    PlompyController* plompy = _plompyCharacter.Get();
    if (!plompy) return;
    if (auto* animator = plompy->GetComponent<engine::Animator>()) animator->Play(kIdleState);
    // Her climb between way points is a tween on the parent, not on her own transform, so it is
    // killed by that target.
    if (engine::Transform* parent = plompy->ParentTransform()) engine::Tweens::Kill(parent);
    // A knock-down still in progress would otherwise play her get-up over the idle pose and set
    // the field scrolling again after the end.
    plompy->EndKnockDowns();
}

void HiddenObjectScene::StopDial() {
    if (!TimeController::IsExist()) return;
    TimeController* dial = TimeController::Instance();
    // The count is stopped before the dial slides away, so it does not run out during the slide
    // and report a timeout for a game that has ended.
    dial->StopCount();
    dial->HideTimer(kParkedDial, kEndSeconds);
}

void HiddenObjectScene::SwitchOffColliders() {
    for (engine::Collider2D* collider : engine::GameObject::FindObjectsOfType<engine::Collider2D>())
        collider->GetGameObject()->GetComponent<engine::Collider2D>()->SetEnabled(false);
}

void HiddenObjectScene::CalmAwakeEnemies() {
    EndLessEnemyFieldController* field = _fieldController.Get();
    if (!field || !field->IsAnyEnemiesActivated()) return;
    // A copy: calming may change the list. An enemy stands in it once per placing, so each entry is
    // asked again and a calmed one is not calmed twice.
    const std::vector<engine::Ref<Enemy>> entries = field->AllEnemiesOnField();
    for (const engine::Ref<Enemy>& ref : entries)
        if (Enemy* enemy = ref.Get(); enemy && enemy->IsActivated() && field->IsEnemyOnActivePart(enemy))
            enemy->DeactivateEnemy();
}

}  // namespace game
