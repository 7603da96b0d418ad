/*
 * Drives one pumpkin along its lane as a chain of delayed calls. ActivatePumpkin makes the first
 * Jump; an attack jump ends in Land, which as a rule pauses before WayController picks the next
 * point and jumps again. At the last point StealIngredient switches the state to GO_AWAY, and
 * return jumps then go straight from landing to WayController until the spawn point leads to
 * MagicReached. The state steers this, so it has to be set before the speed is chosen or Jump is
 * called. Init must have run first, as it caches the parts and jump durations.
 */
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/pumpkin_attack/pumpkin_attack_controller.h"

namespace game {

namespace {
constexpr float kPreJumpShare = 0.39f;
constexpr float kJumpShare = 0.45f;
// A jump back starts past the crouch and lands when the rest of the clip has played.
constexpr float kGoAwayStart = 0.39f;
constexpr float kGoAwayLanding = 0.61f;
constexpr float kRefeedMin = 0.5f;
constexpr float kRefeedMax = 1.0f;
constexpr int kAttackCallOdds = 6;
constexpr float kJumpVolume = 0.1f;
constexpr float kBasketShake = 40;

// One row per MovingMode that pauses, in the enum's order, because SetMovingMode uses the enum
// value as the index. WithoutStops is 3 and has no row, so it must not reach the lookup.
struct SpeedClass {
    float minPause;
    float maxPause;
    float jumpSpeed;
};
// Slow, Average, Fast; WithoutStops keeps its pause and jumps at 1.2.
constexpr SpeedClass kSpeedClasses[] = {{0.3f, 0.4f, 0.9f}, {0.2f, 0.3f, 1.0f}, {0.05f, 0.15f, 1.25f}};
constexpr float kWithoutStopsJumpSpeed = 1.2f;

QLM::PlayingSound Fx(const char* clip, float volume) {
    return QLM::AudioController::PlaySound(clip, QLM::StreamGroup::FX, volume, false);
}

void SetLayer(engine::Renderer* renderer, const std::string& layer) {
    if (renderer) renderer->SetSortingLayerName(layer);
}
}  // namespace

void AngryPumpkin::Reflect(engine::FieldVisitor& f) {
    f("_timeBetweenJumps", _timeBetweenJumps);
    f("_mandible", _mandible);
    f("_potionInMouth", _potionInMouth);
    f("_pumpkinBody", _pumpkinBody);
    f("_hat", _hat);
    f("_pipe", _pipe);
    f("_pumpkinState", _pumpkinState);
    f("_hitsToDieType", _hitsToDieType);
}

// Pending delayed calls capture this, so they must not outlive the pumpkin.
void AngryPumpkin::OnDestroy() { KillPlaying(_pumpkinTweens); }

void AngryPumpkin::Keep(engine::Tween tween) { KeepOnStack(_pumpkinTweens, tween, this); }

// ---- set-up ----

void AngryPumpkin::Init() {
    _attackController = PumpkinAttackController::Instance();
    engine::Transform* t = GetTransform();
    if (t->ChildCount() > 0) {
        engine::GameObject* skeleton = t->GetChild(0)->GetGameObject();
        _animator = skeleton->GetComponent<engine::Animator>();
        _meshRenderer = skeleton->GetComponent<engine::MeshRenderer>();
    }
    if (engine::GameObject* body = _pumpkinBody.Get()) _collider = body->GetComponent<engine::Collider2D>();
    if (!_animator || !_meshRenderer || !_collider)
        engine::Debug::LogError("AngryPumpkin '" + GetGameObject()->Name() +
                                "': its first child needs an animator and a skeleton, its body a collider");
    const float attack = Extensions::Extensions::GetClipLen(_animator.Get(), kAttackState);
    _preJumpDuration = kPreJumpShare * attack;
    _jumpDuration = kJumpShare * attack;
}

std::string AngryPumpkin::GetLayerNameByObectName(const std::string& objectName) {
    // The match is by substring and the first layer in the project's order wins: with layers Far
    // and FarFront in that order, an object named FarFront_1 gets Far.
    for (const engine::SortingLayerInfo& layer : engine::SortingLayer::Layers())
        if (objectName.find(layer.name) != std::string::npos) return layer.name;
    return "Default";
}

void AngryPumpkin::SetEnemyLayerName(const engine::Transform* layerTransform) {
    if (!layerTransform) return;
    const std::string layer = GetLayerNameByObectName(layerTransform->GetGameObject()->Name());
    SetLayer(_meshRenderer.Get(), layer);
    SetLayer(_mandible.Get(), layer);
    SetLayer(_potionInMouth.Get(), layer);
    SetLayer(_hat.Get(), layer);
    SetLayer(_pipe.Get(), layer);
}

std::string AngryPumpkin::PumpkinLayerName() const {
    const engine::MeshRenderer* mesh = _meshRenderer.Get();
    return mesh ? mesh->SortingLayerName() : "Default";
}

void AngryPumpkin::SetInteractible(bool interactible) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(interactible);
}

// ---- toughness and speed ----

void AngryPumpkin::SetHealthCount(int health) {
    // A change during a run takes effect in two steps: the delays of a jump under way keep the old
    // speed, while the new pause is used from the next landing.
    _healthCount = health;
    SetMovingMode(_pumpkinState, _healthCount);
}

void AngryPumpkin::SetHitsToDie() {
    _healthCount = static_cast<int>(_hitsToDieType) + 1;
    SetMovingMode(_pumpkinState, _healthCount);
}

// Health 3, 2 and 1 become Slow, Average and Fast through 3 - hitsToDie; outside that range, as
// with 0, the previous mode stays. A state other than the attack gives WithoutStops whatever the
// health, so callers set _pumpkinState first.
void AngryPumpkin::SetMovingMode(AngryPumpkinState, int hitsToDie) {
    if (_pumpkinState != AngryPumpkinState::MOVE_TO_ATTACK_TARGET)
        _movingMode = MovingMode::WithoutStops;
    else if (hitsToDie >= 1 && hitsToDie <= 3)
        _movingMode = static_cast<MovingMode>(3 - hitsToDie);
    engine::Animator* animator = _animator.Get();
    if (_movingMode == MovingMode::WithoutStops) {
        if (animator) animator->SetFloat(kJumpSpeed, kWithoutStopsJumpSpeed);
        return;
    }
    const SpeedClass& c = kSpeedClasses[static_cast<int>(_movingMode)];
    _timeBetweenJumps = engine::Random::Range(c.minPause, c.maxPause);
    if (animator) animator->SetFloat(kJumpSpeed, c.jumpSpeed);
}

// ---- the lane ----

void AngryPumpkin::ActivatePumpkin(const std::vector<engine::Ref<engine::Transform>>& attackWay) {
    // Rejected before a field is touched, so a bad lane leaves the pumpkin as it was.
    // StealIngredient relies on the two-point minimum when it indexes size - 2.
    if (attackWay.size() < 2 || !attackWay.front() || !attackWay[1]) {
        engine::Debug::LogError("AngryPumpkin '" + GetGameObject()->Name() + "': a lane needs two points at least");
        return;
    }
    // The state comes before SetHitsToDie, which would otherwise choose WithoutStops, and the
    // speed before Jump, which reads it back from the animator.
    _pumpkinState = AngryPumpkinState::MOVE_TO_ATTACK_TARGET;
    SetHitsToDie();
    _wayOfAttack = attackWay;
    _currentSpawnPoint = attackWay.front();
    SetEnemyLayerName(_currentSpawnPoint.Get());
    SetInteractible(true);
    engine::Transform* t = GetTransform();
    t->SetParent(_currentSpawnPoint.Get(), false);
    t->SetLocalPosition({0, 0, 0});
    _currentJumpTarget = attackWay[1];
    SetWayOffset();
    Jump(t->Position(), _currentJumpTarget->Position(), _jumpDuration);
    // Leaving the pool keeps the controller from drawing this pumpkin for a second lane;
    // MagicReached puts it back.
    if (PumpkinAttackController* controller = _attackController.Get()) {
        auto& pool = controller->AngryPumpkinsPool();
        pool.erase(std::remove(pool.begin(), pool.end(), engine::Ref<AngryPumpkin>(this)), pool.end());
    }
    // Opaque again after a knock-off's fade.
    for (engine::SpriteRenderer* accessory : {_hat.Get(), _pipe.Get()})
        if (accessory) accessory->SetColor(engine::Color::White);
}

// Drawn once per run, and added by WayController to the last point only: an offset of -0.4 turns
// an aim at x 5 into 4.6.
void AngryPumpkin::SetWayOffset() { _wayOffset = engine::Random::Range(-1.0f, 0.0f); }

// Progress is kept as a target point, not an index, and looked up here by pointer. A point listed
// twice gives its first index; one that is not on the lane gives -1, which ends the walk in
// WayController.
int AngryPumpkin::IndexOnWay(const engine::Transform* point) const {
    for (size_t i = 0; i < _wayOfAttack.size(); ++i)
        if (_wayOfAttack[i].Get() == point) return static_cast<int>(i);
    return -1;
}

// An attack jump is timed by delays, not by animation events. With a 1 s clip at speed 1.25 the
// flight starts at 0.312 s and lasts 0.36 s, and Land follows at 0.8 s. The speed is read once, so
// all three times share the same value.
void AngryPumpkin::Jump(const engine::Vector3& startJumpPos, const engine::Vector3& jumpTarget, float jumpDuration) {
    const PumpkinAttackController* controller = _attackController.Get();
    if (controller && controller->GameIsEnd()) return;
    if (_pumpkinState == AngryPumpkinState::STAY_IN_POOL) return;
    engine::Transform* t = GetTransform();
    // The drawing looks left at a positive x scale.
    const engine::Vector3 scale = t->LocalScale();
    if ((jumpTarget.x > startJumpPos.x && scale.x > 0) || (jumpTarget.x < startJumpPos.x && scale.x < 0))
        t->SetLocalScale({-scale.x, scale.y, scale.z});

    engine::Animator* animator = _animator.Get();
    float s = animator ? animator->GetFloat(kJumpSpeed) : 1;
    if (!(s > 0)) s = 1;  // an animator without the parameter jumps at the clips' own pace
    const engine::Vector3 to = jumpTarget;

    if (_pumpkinState == AngryPumpkinState::GO_AWAY) {
        // The return jump skips the crouch, so the move starts at once. Its length comes from the
        // attack clip but the landing from the go-away clip: with both at 1 s and speed 1.2 the
        // move ends at 0.375 s and the next step comes at about 0.508 s.
        if (animator) animator->Play(kGoAwayState, 0, kGoAwayStart);
        Fx("pumpkin_jump", kJumpVolume);
        // This move is not put on the pumpkin's stack; StopMoving ends it through the transform
        // instead.
        engine::Tweens::Move(t, to, jumpDuration / s).SetEase(engine::Ease::Linear).SetLink(this);
        const float landing = kGoAwayLanding * Extensions::Extensions::GetClipLen(animator, kGoAwayState) / s;
        Keep(engine::Tweens::DelayedCall(landing, [this] { WayController(); }));
        return;
    }
    if (animator) {
        animator->SetSpeed(1);
        animator->Play(kAttackState, 0, 0);
    }
    // The flight is created only when the crouch ends, so a pumpkin stopped while crouching never
    // leaves the ground.
    Keep(engine::Tweens::DelayedCall(_preJumpDuration / s, [this, to, jumpDuration, s] {
        Fx("pumpkin_jump", kJumpVolume);
        Keep(engine::Tweens::Move(GetTransform(), to, jumpDuration / s).SetEase(engine::Ease::Linear));
    }));
    const float landing = Extensions::Extensions::GetClipLen(animator, kAttackState) / s;
    Keep(engine::Tweens::DelayedCall(landing, [this] { Land(); }));
}

void AngryPumpkin::Land() {
    if (IndexOnWay(_currentJumpTarget.Get()) == static_cast<int>(_wayOfAttack.size()) - 1) {
        WayController();  // no pause before the steal
        return;
    }
    // The integer Range leaves out its upper bound, so the draw is 0 to 5 and about one landing in
    // six makes a sound.
    if (engine::Random::Range(0, kAttackCallOdds) == 0)
        if (PumpkinAttackController* controller = _attackController.Get()) controller->PlayRandomAttackSound();
    if (engine::Animator* animator = _animator.Get()) animator->Play(kIdleState, 0);
    Keep(engine::Tweens::DelayedCall(_timeBetweenJumps, [this] { WayController(); }));
}

// Takes the current jump target as the point reached, without looking at the real position, so
// _currentJumpTarget should change only together with a new jump.
void AngryPumpkin::WayController() {
    const PumpkinAttackController* controller = _attackController.Get();
    if (controller && controller->GameIsEnd()) return;
    const int reached = IndexOnWay(_currentJumpTarget.Get());
    if (reached < 0) return;
    const int last = static_cast<int>(_wayOfAttack.size()) - 1;
    engine::Transform* t = GetTransform();
    if (_pumpkinState == AngryPumpkinState::GO_AWAY) {
        if (reached == 0) {
            MagicReached();
            return;
        }
        // Two points back, clamped at the spawn. On a six-point lane the thief at 5 is first sent
        // to 4 by StealIngredient, then to 2 and 0; on a five-point lane it goes 3, 1, 0.
        _currentJumpTarget = _wayOfAttack[std::max(reached - 2, 0)];
        if (_currentJumpTarget) Jump(t->Position(), _currentJumpTarget->Position(), _jumpDuration);
        return;
    }
    if (_pumpkinState != AngryPumpkinState::MOVE_TO_ATTACK_TARGET) return;
    if (reached == last) {
        StealIngredient();
        return;
    }
    _currentJumpTarget = _wayOfAttack[reached + 1];
    if (!_currentJumpTarget) return;
    engine::Vector3 aim = _currentJumpTarget->Position();
    if (reached + 1 == last) aim = {aim.x + _wayOffset, aim.y, 0};
    Jump(t->Position(), aim, _jumpDuration);
}

void AngryPumpkin::StealIngredient() {
    _pumpkinState = AngryPumpkinState::GO_AWAY;
    Fx("sand_tap", 1.0f);
    Fx("tikva 2", 1.0f);
    Fx("vubor nyjnux predmetov", 0.4f);
    PumpkinAttackController* controller = _attackController.Get();
    // Taking the last potion ends the game inside this call, and EndGame may stop this very
    // pumpkin. The lines below still show the jaw and the potion, but Jump then refuses to start,
    // so the pumpkin stays at the basket.
    engine::Sprite* potion = controller ? controller->GetPotionFromBasket() : nullptr;
    if (engine::SpriteRenderer* mouth = _potionInMouth.Get()) {
        mouth->SetSprite(potion);
        mouth->GetGameObject()->SetActive(true);
    }
    if (engine::SpriteRenderer* jaw = _mandible.Get()) jaw->GetGameObject()->SetActive(true);
    if (controller) PumpkinAttackController::ShakeBasket(controller->BasketWithPotions(), kBasketShake);
    _currentJumpTarget = _wayOfAttack[_wayOfAttack.size() - 2];
    SetMovingMode(_pumpkinState, _healthCount);
    if (_currentJumpTarget) Jump(GetTransform()->Position(), _currentJumpTarget->Position(), _jumpDuration);
}

// ---- back to the pool ----

void AngryPumpkin::MagicReached() {
    _pumpkinState = AngryPumpkinState::STAY_IN_POOL;
    PumpkinAttackController* controller = _attackController.Get();
    engine::Transform* t = GetTransform();
    if (controller) {
        t->SetParent(controller->AngryPumpkinsPoolParent(), false);
        t->SetLocalPosition({0, 0, 0});
    }
    SetInteractible(true);
    if (controller) {
        auto& pool = controller->AngryPumpkinsPool();
        if (std::find(pool.begin(), pool.end(), engine::Ref<AngryPumpkin>(this)) == pool.end()) pool.emplace_back(this);
    }
    // A pumpkin hit in mid-jump still has a move running, which would carry it off its place in
    // the pool.
    StopMoving();
    if (engine::SpriteRenderer* jaw = _mandible.Get(); jaw && jaw->GetGameObject()->ActiveSelf())
        jaw->GetGameObject()->SetActive(false);
    if (engine::SpriteRenderer* mouth = _potionInMouth.Get(); mouth && mouth->GetGameObject()->ActiveSelf()) {
        mouth->SetSprite(nullptr);  // a carried potion is lost
        mouth->GetGameObject()->SetActive(false);
    }
    if (engine::Transform* spawn = _currentSpawnPoint.Get()) {
        engine::GameObject* point = spawn->GetGameObject();
        const std::string& name = point->Name();
        const std::string employed = PumpkinAttackController::kEmployed;
        // The mark is cut from the end by its length, which relies on the controller appending it
        // as a suffix. One is removed per return, to match the one added per activation.
        const size_t mark = employed.size();
        if (name.find(employed) != std::string::npos && name.size() >= mark)
            point->SetName(name.substr(0, name.size() - mark));
    }
    // The lane is taken now: read when the delay ends, it could be another pumpkin's by then.
    if (!controller || _wayOfAttack.empty()) return;
    const std::vector<engine::Ref<engine::Transform>> lane = _wayOfAttack;
    engine::Ref<PumpkinAttackController> owner(controller);
    KeepOnStack(controller->DestroyableTweens(),
                engine::Tweens::DelayedCall(engine::Random::Range(kRefeedMin, kRefeedMax),
                                            [owner, lane] {
                                                // Asked when the delay ends, because the game may
                                                // finish in the meantime. The controller then draws
                                                // from the whole pool, so the next attacker may be
                                                // this pumpkin or another.
                                                if (PumpkinAttackController* c = owner.Get(); c && !c->GameIsEnd())
                                                    c->ActivatePumpkin(lane);
                                            }),
                controller);
}

// Killing by transform catches the return jump's move, and the stack holds the other steps. The
// pool state makes a late Jump return at once, but the pumpkin is not added to the pool list here;
// MagicReached does that.
void AngryPumpkin::StopMoving() {
    _pumpkinState = AngryPumpkinState::STAY_IN_POOL;
    engine::Tweens::Kill(GetTransform());
    KillPlaying(_pumpkinTweens);
}

}  // namespace game
