/*
 * Runs the mini-game from briefing to win or loss. Awake wires up the instance, pumpkins, lanes
 * and bar; Start begins a chain in which each step launches the next when it completes: briefing,
 * camera pan, bar slide, then timer and lanes. After that ActivatePumpkin sends a pumpkin from the
 * pool down a lane, and its return schedules the next call for that lane. The game is lost when
 * the basket is emptied and won when the bar reports its minimum value. Both ways lead to EndGame,
 * whose flag stops shooting, feeding and jumping.
 */
#include "game/minigames/pumpkin_attack/pumpkin_attack_controller.h"

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/log.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"
#include "game/minigames/pumpkin_attack/wembi.h"
#include "game/minigames/scenery/bg_ghosts_controller.h"
#include "game/minigames/scenery/bg_snails_controller.h"

namespace game {

namespace {
const engine::Vector3 kParkedBar{0, 32, 0};
const engine::Vector3 kShownBar{0, -40, 0};
constexpr int kBarMaxPoints = 15;
constexpr float kBarSlideSeconds = 1;
constexpr float kTimerEndValue = 100;
constexpr float kBriefingCameraY = -0.83f;
constexpr float kCameraZ = -10;
constexpr float kBriefingInside = 0.5f;
constexpr float kPlayCameraX = 3.3f;
constexpr float kNarrowPlayCameraX = 3.4f;
// Width over height: a 4:3 screen (1.33) counts as narrow, while 3:2 (1.5) and 16:9 (1.78) do not.
constexpr float kNarrowBelow = 1.45f;
constexpr float kBriefingDelay = 0.5f;
constexpr float kBriefingMinStart = 0.2f;
constexpr const char* kBriefingState = "atack2";
constexpr int kLaneMinGap = 2;
constexpr int kLaneMaxGap = 4;
constexpr float kCreaturePause = 2;
constexpr float kGhostDrift = 1.5f;
constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 90;
constexpr const char* kFirstLine = "kx-64";
constexpr const char* kSecondLine = "kx-65";

QLM::PlayingSound Voice(const char* line) {
    return QLM::AudioController::PlaySound(line, QLM::StreamGroup::VOICE, 1.0f, false);
}
}  // namespace

void PumpkinAttackController::Reflect(engine::FieldVisitor& f) {
    f("_farAttackWay", _farAttackWay);
    f("_middleAttackWay", _middleAttackWay);
    f("_nearAttackWay", _nearAttackWay);
    f("_angryPumpkinsPoolParent", _angryPumpkinsPoolParent);
    f("_angryPumpkinsPool", _angryPumpkinsPool);
    f("_allPumpkins", _allPumpkins);
    f("_wembiCharachter", _wembiCharachter);
    f("_potionsInBasket", _potionsInBasket);
    f("_simpleIngredientsParent", _simpleIngredientsParent);
    f("_foundObjectsTarget", _foundObjectsTarget);
    f("_basketWithPotions", _basketWithPotions);
    f("_basketWithIngredients", _basketWithIngredients);
    f("_briefingPumpkinsPoints", _briefingPumpkinsPoints);
    f("_rightestObjectInScene", _rightestObjectInScene);
    f("_timeOfAttack", _timeOfAttack);
    f("_ghostGenerateDeltaTime", _ghostGenerateDeltaTime);
    f("_snailsGenerateDeltaTime", _snailsGenerateDeltaTime);
    f("_bgGhostsController", _bgGhostsController);
    f("_bgSnailsController", _bgSnailsController);
    f.Method("CreateScariedGhost", &PumpkinAttackController::CreateScariedGhost);
}

// What is kept here is killed in OnDestroy. Returning pumpkins put their lane's re-feed on the
// same stack through DestroyableTweens().
void PumpkinAttackController::Keep(engine::Tween tween) { KeepOnStack(_destroyableTweens, tween, this); }

// ---- creation ----

void PumpkinAttackController::Awake() {
    QLM::AudioController::Release(QLM::StreamGroup::MUSIC);
    if (const engine::Transform* holder = _simpleIngredientsParent.Get())
        for (engine::Transform* child : holder->Children()) _simpleIngredientsPool.emplace_back(child->GetGameObject());
    // Set before the loop below, because each pumpkin's Init fetches the controller through
    // Instance().
    _instance = this;
    for (const engine::Ref<AngryPumpkin>& pumpkin : _angryPumpkinsPool)
        if (AngryPumpkin* p = pumpkin.Get()) p->Init();
    SetAttackWays();
    if (ProgressBar* bar = ProgressBar::Instance()) {
        bar->ActivateProgressBar(kParkedBar, kBarMaxPoints, 0);
        // The win hangs on the bar's minimum-value event, although the handler's name speaks of
        // maximum points.
        bar->OnMinValueReached.Add(engine::Action<>(this, &PumpkinAttackController::MaxPointsReachedHandler));
    }
    if (PopUpList* window = PopUpList::Instance()) window->ActivatePopUpWindow();
    _randomAttackSounds = RandomList<std::string>(_attackSounds);
}

bool PumpkinAttackController::IsNarrowScreen(float aspect) { return aspect < kNarrowBelow; }

void PumpkinAttackController::SetAttackWays() {
    _allWays = {_farAttackWay, _middleAttackWay, _nearAttackWay};
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !IsNarrowScreen(camera->Aspect())) return;
    // Drops the point after the spawn, so the first jump goes to the former third point. A lane
    // needs three points or more to be usable on a narrow screen, since ActivatePumpkin refuses
    // one with fewer than two. Only the copies in _allWays change, not the serialized lanes.
    for (AttackWay& way : _allWays)
        if (way.size() > 1) way.erase(way.begin() + 1);
}

void PumpkinAttackController::OnDestroy() {
    if (ProgressBar::IsExist()) {
        ProgressBar* bar = ProgressBar::Instance();
        // The action is built anew, so it has to name the same object and method as the one added
        // in Awake for the two to match.
        bar->OnMinValueReached.Remove(engine::Action<>(this, &PumpkinAttackController::MaxPointsReachedHandler));
        bar->DeactivateProgressBar();
    }
    if (PopUpList::IsExist()) PopUpList::Instance()->DeactivatePopUpWindow();
    KillPlaying(_destroyableTweens);
}

// ---- the briefing ----

engine::Vector3 PumpkinAttackController::GetBriefingCameraTarget() const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::SpriteRenderer* rightest = _rightestObjectInScene.Get();
    if (!camera || !rightest) return GetPlayCameraPosition();
    // Puts the right edge of the view 0.5 inside the rightmost sprite, provided the orthographic
    // camera still stands at x 0. With the sprite's edge at 20 and the screen's at 8 the camera
    // goes to 11.5, and the view then ends at 19.5. Start therefore calls this before it moves the
    // camera.
    const float screenRight = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
    return {rightest->GetBounds().Max().x - screenRight - kBriefingInside, kBriefingCameraY, kCameraZ};
}

engine::Vector3 PumpkinAttackController::GetPlayCameraPosition() const {
    const engine::Camera* camera = engine::Camera::Main();
    const bool narrow = camera && IsNarrowScreen(camera->Aspect());
    // The height is the same as at the briefing, so the pan runs sideways only.
    return {narrow ? kNarrowPlayCameraX : kPlayCameraX, kBriefingCameraY, kCameraZ};
}

void PumpkinAttackController::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) camera->GetTransform()->SetPosition(GetBriefingCameraTarget());
    QLM::AudioController::PlaySound("noch", QLM::StreamGroup::FX, 0.1f, true);
    SceneBriefing();
}

void PumpkinAttackController::ActivateFirstPumpkins() {
    if (_angryPumpkinsPool.empty()) {
        engine::Debug::LogError("PumpkinAttackController: no pumpkin in the pool shows itself at the briefing");
        return;
    }
    // These pumpkins only pose: they stay in the pool and in the pool state, and no lane is
    // started. Their later activation reparents them to a spawn point and zeroes the local
    // position, so nothing of the pose's place remains.
    RandomList<engine::Ref<AngryPumpkin>> bag(_angryPumpkinsPool);
    for (const engine::Ref<engine::Transform>& point : _briefingPumpkinsPoints) {
        AngryPumpkin* pumpkin = bag.Get().Get();
        if (!pumpkin || !point) continue;
        pumpkin->GetTransform()->SetPosition(point->Position());
        pumpkin->SetEnemyLayerName(point.Get());
        // The random start point, from 0.2 of the clip on, keeps the pumpkins from moving in step.
        if (engine::Animator* animator = pumpkin->PumpkinAnimator())
            animator->Play(kBriefingState, 0, engine::Random::Range(kBriefingMinStart, 1.0f));
    }
}

void PumpkinAttackController::SetMouth(bool talking) {
    if (Wembi* wembi = _wembiCharachter.Get()) wembi->SetMouth(talking);
}

void PumpkinAttackController::SceneBriefing() {
    ActivateFirstPumpkins();
    SetMouth(true);
    Keep(engine::Tweens::DelayedCall(kBriefingDelay, [this] { FlyToPlayPlace(); }));
}

void PumpkinAttackController::FlyToPlayPlace() {
    // The voice line sets the length of the pan, so the mouth closes as the camera arrives.
    // Without a camera an empty delay of the same length keeps the chain to ShowBar going.
    const float line = Voice(kFirstLine);
    engine::Camera* camera = engine::Camera::Main();
    engine::Tween pan =
        camera
            ? engine::Tweens::Move(camera->GetTransform(), GetPlayCameraPosition(), line).SetEase(engine::Ease::Linear)
            : engine::Tweens::DelayedCall(line, [] {});
    Keep(pan.OnComplete([this] {
        SetMouth(false);
        ShowBar();
    }));
}

void PumpkinAttackController::ShowBar() {
    ProgressBar* bar = ProgressBar::Instance();
    if (!bar) {
        StartTimerAndLanes();  // no bar, no timer: the game can only be lost
        return;
    }
    // The timer and the lanes wait for the bar to finish sliding in, so the slide does not use up
    // attack time.
    Keep(bar->ShowProgressBar(kShownBar, kBarSlideSeconds).OnComplete([this] { StartTimerAndLanes(); }));
}

void PumpkinAttackController::StartTimerAndLanes() {
    if (ProgressBar* bar = ProgressBar::Instance()) bar->UseProgressBarLikeTimer(_timeOfAttack, kTimerEndValue);
    SetMouth(true);
    const float line = Voice(kSecondLine);
    Keep(engine::Tweens::DelayedCall(line, [this] { SetMouth(false); }));
    QLM::AudioController::PlaySound("attack_music", QLM::StreamGroup::MUSIC, 0.2f, true);
    StartPumpkinAttack();
    // GenerateBackgroundCreatures takes 0 as not started. Stamping the current time arms both
    // intervals, and the first ghost and snail wait a full interval from here.
    _lastGhostGenerateTime = _lastSnailGenerateTime = engine::Time::GetTime();
}

// ---- the lanes ----

void PumpkinAttackController::StartPumpkinAttack() {
    _attackIsStarted = true;
    // Adds up from lane to lane, by 2, 3 or 4 s each time: gaps of 3 and 2 start the lanes at 0, 3
    // and 5 s. A skipped lane adds no gap.
    float delay = 0;
    for (const AttackWay& way : _allWays) {
        if (way.empty() || !way.front()) continue;
        if (way.front()->GetGameObject()->Name().find(kEmployed) != std::string::npos) continue;
        // The lane is captured by value, as the call outlives the loop. The link ties it to the
        // controller, because it is not on the tween stack.
        engine::Tweens::DelayedCall(delay, [this, way] { ActivatePumpkin(way); }).SetLink(this);
        delay += static_cast<float>(engine::Random::Range(kLaneMinGap, kLaneMaxGap + 1));
    }
}

void PumpkinAttackController::ActivatePumpkin(const AttackWay& attackWay) {
    // A zero attack time turns every lane away, including re-feeds.
    if (_timeOfAttack == 0) {
        Log::Warning(kNoTimeOfAttack);
        return;
    }
    if (_gameIsEnd) return;
    if (attackWay.size() < 2 || !attackWay.front()) {
        engine::Debug::LogError("PumpkinAttackController: a lane needs two points at least");
        return;
    }
    if (_angryPumpkinsPool.empty()) {
        engine::Debug::LogError("PumpkinAttackController: no pumpkin in the pool for the lane of '" +
                                attackWay.front()->GetGameObject()->Name() + "'");
        return;
    }
    // A plain pointer is taken, not a reference to the slot, because the pumpkin erases itself
    // from this vector during its activation. Each lane has one pumpkin at a time, so the pool
    // needs at least as many pumpkins as there are lanes.
    AngryPumpkin* pumpkin =
        _angryPumpkinsPool[engine::Random::Range(0, static_cast<int>(_angryPumpkinsPool.size()))].Get();
    if (!pumpkin) return;
    pumpkin->ActivatePumpkin(attackWay);
    engine::GameObject* spawn = attackWay.front()->GetGameObject();
    // Marks the spawn point as taken, which makes StartPumpkinAttack skip its lane. The pumpkin
    // strips the mark in MagicReached by cutting the end of the name, so nothing may be appended
    // after it.
    spawn->SetName(spawn->Name() + kEmployed);
}

// ---- every frame ----

void PumpkinAttackController::Update() {
    if (!_attackIsStarted || _gameIsEnd) return;
    GenerateBackgroundCreatures();
    TouchController();
}

void PumpkinAttackController::GenerateBackgroundCreatures() {
    const float now = engine::Time::GetTime();
    if (_lastGhostGenerateTime != 0 && now > _lastGhostGenerateTime + _ghostGenerateDeltaTime) {
        // Stamped 2 s ahead, so the real gap is the interval plus 2 s. A ghost made at 10 s with
        // an interval of 5 s sets the stamp to 12 s; a drift of +1 then makes the next one due
        // after 18 s.
        _lastGhostGenerateTime = now + kCreaturePause;
        // The interval wanders from ghost to ghost and is never reset.
        _ghostGenerateDeltaTime += engine::Random::Range(-kGhostDrift, kGhostDrift);
        if (BgGhostsController* ghosts = _bgGhostsController.Get()) ghosts->CreateRandomBgEnemy();
    }
    if (_lastSnailGenerateTime != 0 && now > _lastSnailGenerateTime + _snailsGenerateDeltaTime) {
        _lastSnailGenerateTime = now + kCreaturePause;
        if (BgSnailsController* snails = _bgSnailsController.Get()) snails->CreateRandomBgEnemy();
    }
}

void PumpkinAttackController::TouchController() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* basket = _basketWithPotions.Get();
    Wembi* wembi = _wembiCharachter.Get();
    if (!camera || !basket || !wembi) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Only a press to the right of the basket fires; one level with it or to the left is ignored.
    // The depth is set to 0 because the converted point carries the camera's.
    if (world.x > basket->Position().x) wembi->Shoot({world.x, world.y, 0});
}

void PumpkinAttackController::PlayRandomAttackSound() {
    QLM::AudioController::PlaySound(_randomAttackSounds.Get(), QLM::StreamGroup::FX, 0.3f, false);
}

void PumpkinAttackController::ShakeBasket(engine::Transform* basket, float strength) {
    if (!basket) return;
    // A shake still running is completed first, so the basket is back at its rest angle. Otherwise
    // a quick second theft would shake it around a tilted angle.
    engine::Tweens::Complete(basket);
    engine::Tweens::ShakeRotation(basket, kShakeSeconds, {0, 0, strength}, kShakeVibrato, kShakeRandomness);
}

void PumpkinAttackController::CreateScariedGhost() {
    if (BgSnailsController* snails = _bgSnailsController.Get()) snails->CreateRandomBgEnemy();
}

// ---- the ends ----

engine::Sprite* PumpkinAttackController::GetPotionFromBasket() {
    engine::Sprite* potion = nullptr;
    if (!_potionsInBasket.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(_potionsInBasket.size()));
        engine::SpriteRenderer* taken = _potionsInBasket[index].Get();
        // The entry goes even if its renderer is gone, so each theft shortens the list and brings
        // the loss nearer. The pointer was read beforehand, as the erase shifts the later entries.
        _potionsInBasket.erase(_potionsInBasket.begin() + index);
        if (taken) {
            taken->GetGameObject()->SetActive(false);
            potion = taken->GetSprite();
        }
    }
    // Checked after the removal, so the theft of the last potion loses the game at once. The thief
    // is then stopped before it receives the sprite returned here.
    if (_potionsInBasket.empty() && !_gameIsEnd) EndGame(false);
    return potion;
}

void PumpkinAttackController::MaxPointsReachedHandler() {
    // A loss that came first stands: the bar's event can no longer turn it into a win.
    if (_gameIsEnd) return;
    EndGame(true);
}

void PumpkinAttackController::EndGame(bool won) {
    // Set before the calls below, so whatever they trigger already sees the game as over. Both
    // callers test the flag first, which keeps the ending to a single run.
    _gameIsEnd = true;
    if (ProgressBar::IsExist()) {
        ProgressBar* bar = ProgressBar::Instance();
        // Needed on a loss only, since a win comes from the bar having reached its end value.
        if (!won) bar->StopProgressBarTimer();
        Keep(bar->HideProgressBar(kParkedBar, kBarSlideSeconds));
    }
    if (PopUpList* window = PopUpList::Instance()) window->ShowPopUpWindow(won);
    // Goes through _allPumpkins and not the pool, because a pumpkin on a lane has left the pool.
    // They freeze where they are and are not sent back.
    for (const engine::Ref<AngryPumpkin>& pumpkin : _allPumpkins)
        if (AngryPumpkin* p = pumpkin.Get()) p->StopMoving();
}

}  // namespace game
