/*
 * Drives one grave zombie through its attack as a chain of delayed calls: ActivateEnemy, Rise,
 * Throw and Sink, each queuing the next. The steps are collected by Push in _attackTweens, so
 * DeactivateEnemy and ResetEnemy can break the chain at any point by killing that list. The mud
 * leaves the hand through a separate animation event, ThrowMud, and not through the chain. Being
 * overwhelmed is stored as a suffix on the root object's name, which DeactivateEnemy adds,
 * ResetEnemy removes and OverwhelmZombieController reads when it picks a zombie to wake.
 */
#include "game/minigames/graveyard/zombie_in_grave.h"

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/graveyard/overwhelm_zombie_controller.h"
#include "game/minigames/graveyard/throwing_mud_controller.h"

namespace game {

namespace {
struct NamedGrunt {
    const char* name;
    const char* grunt;
};
// GetIdleSound takes the first entry whose name occurs in the object's name, so order matters if a
// name ever contains two of them.
constexpr NamedGrunt kGrunts[] = {{"Farmer", "zombi 3"}, {"Fat", "stupid_zombie"}, {"Pirate", "zombi 2"}};

constexpr Enemy::LayerScale kLayerScales[] = {{"FarLayer", 1.0f}, {"MiddleLayer", 1.1f}, {"NearLayer", 1.2f}};

// These must match the animators' names letter for letter, odd spellings included. kDrop is used
// both as a trigger and as the clip whose length is measured.
constexpr const char* kLying = "0";
constexpr const char* kUp = "up";
constexpr const char* kIdle = "idel";
constexpr const char* kThrow = "throw";
constexpr const char* kDrop = "drop";
constexpr const char* kTombIdle = "IdleTombstone";
constexpr const char* kTombShake = "ShakeTombStone";
constexpr const char* kTombFall = "OverhellmTombStone";
constexpr float kShakeAgainAfterDrop = 0.5f;
// Eleven characters, taken from kOverwhelmed so that the cut in ResetEnemy stays in step with the
// mark.
constexpr size_t kMarkLength = std::char_traits<char>::length(ZombieInGrave::kOverwhelmed);

void Fx(const char* clip, float volume) { QLM::AudioController::PlaySound(clip, QLM::StreamGroup::FX, volume, false); }

void SetLayer(engine::Renderer* renderer, const std::string& layer) {
    if (renderer) renderer->SetSortingLayerName(layer);
}
}  // namespace

void ZombieInGrave::Reflect(engine::FieldVisitor& f) {
    Enemy::Reflect(f);
    f("_overwhelmZombieController", _overwhelmZombieController);
    f("_endlessController", _endlessController);
    f("_throwingController", _throwingController);
    f("_graveGroundSprite", _graveGroundSprite);
    f("_tombstoneIdleSprite", _tombstoneIdleSprite);
    f("_tombstoneHalfFallSprite", _tombstoneHalfFallSprite);
    f("_tombstoneFallSprite", _tombstoneFallSprite);
    f("_graveDustParticle", _graveDustParticle);
    f("_zombieTransform", _zombieTransform);
    f("_mudInHand", _mudInHand);
    f("_overwhelmTombAnimName", _overwhelmTombAnimName);
    f("_shakeTombAnimName", _shakeTombAnimName);
    f("_tombStoneAnimator", _tombStoneAnimator);
    // Animation clips reach these methods by the registered string, so the strings must stay as
    // they are even if a method is renamed.
    f.Method("GetMudInHand", &ZombieInGrave::GetMudInHand);
    f.Method("ThrowMud", &ZombieInGrave::ThrowMud);
    f.Method("DeactivateMugInHand", &ZombieInGrave::DeactivateMugInHand);
    f.Method("PlayIdleSound", &ZombieInGrave::PlayIdleSound);
    f.Method("PlayAwakeSound", &ZombieInGrave::PlayAwakeSound);
}

void ZombieInGrave::Awake() { GetIdleSound(); }

void ZombieInGrave::GetIdleSound() {
    const std::string& name = GetGameObject()->Name();
    for (const NamedGrunt& entry : kGrunts)
        if (name.find(entry.name) != std::string::npos) {
            _idleSoundName = entry.grunt;
            return;
        }
}

void ZombieInGrave::SetScaleBasedOnSortingLayer(const std::string& layerName) {
    ScaleByLayer(_zombieTransform.Get(), layerName, kLayerScales);
}

// ---- on the field and back ----

void ZombieInGrave::SetEnemyToPointOnField(engine::Transform* pointToPut) {
    // Both layers are read from the point's object name, so a field point has to carry its lane in
    // its name.
    const std::string& pointName = pointToPut->GetGameObject()->Name();
    const std::string layer = GetLayerNameByObectName(pointName);
    const std::string behind = GetPreviousLayerNameByObectName(pointName);
    SetLayer(_graveGroundSprite.Get(), layer);
    if (engine::ParticleSystem* dust = _graveDustParticle.Get()) SetLayer(dust->GetRenderer(), layer);
    // The body, the three tombstone sprites and the mud in the hand move together; one left on the
    // layer of an earlier lane would be drawn out of order with the ground.
    SetLayer(_enemyMeshRenderer.Get(), behind);
    SetLayer(_tombstoneIdleSprite.Get(), behind);
    SetLayer(_tombstoneHalfFallSprite.Get(), behind);
    SetLayer(_tombstoneFallSprite.Get(), behind);
    if (engine::GameObject* mud = _mudInHand.Get()) SetLayer(mud->GetComponent<engine::SpriteRenderer>(), behind);
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
    engine::Transform* root = _zombieTransform.Get();
    if (!root) return;
    // Parented first, because the local position set below is measured from the new point.
    root->SetParent(pointToPut, false);
    SetScaleBasedOnSortingLayer(layer);
    root->SetLocalPosition({DrawDeviation(), 0, 0});
}

void ZombieInGrave::ResetEnemy() {
    // A pooled zombie must not go on to throw.
    KillPlaying(_attackTweens);
    _isActivated = false;
    EndLessEnemyFieldController* field = _endlessController.Get();
    engine::Transform* root = _zombieTransform.Get();
    if (root && field) {
        root->SetParent(field->EnemiesPoolParent(), false);
        root->SetLocalPosition({0, 0, 0});
    }
    // Nothing checks whether the zombie is already in the pool, so a reset must happen once per
    // stay on the field; a second one would list it twice.
    if (field) field->EnemiesPool().emplace_back(this);
    if (engine::Animator* animator = _enemyAnimator.Get()) animator->Play(kLying);
    if (engine::Animator* tomb = _tombStoneAnimator.Get()) tomb->Play(kTombIdle);
    // Throw and DeactivateEnemy leave the collider off, and a reused zombie must be open to taps
    // again.
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
    if (root) {
        engine::GameObject* go = root->GetGameObject();
        // Cuts the mark from the end: "Grave1overwhelmed" becomes "Grave1". If it stayed,
        // GetClosestEnemy would pass this zombie over on its next stay as well.
        if (go->Name().find(kOverwhelmed) != std::string::npos)
            go->SetName(go->Name().substr(0, go->Name().size() - kMarkLength));
    }
}

// ---- the attack ----

void ZombieInGrave::Push(engine::Tween tween) { _attackTweens.push_back(tween.SetLink(this)); }

// The flag holds from the first shake until the zombie has sunk again. Nothing here stops a second
// call from queuing a second chain, so callers test IsActivated first, as EnterBriefing does.
void ZombieInGrave::ActivateEnemy() {
    _isActivated = true;
    if (OverwhelmZombieController* game = _overwhelmZombieController.Get()) game->UpdateLastEnemyActivatedTime();
    Fx("m1", 1.0f);
    if (engine::Animator* tomb = _tombStoneAnimator.Get()) tomb->Play(kTombShake);
    Fx("Zemlya", 0.8f);
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator) animator->Play(kUp);
    // The wait is the length of the rising clip, so Rise switches to idling just as that clip
    // ends.
    Push(engine::Tweens::DelayedCall(Extensions::Extensions::GetClipLen(animator, kUp), [this] { Rise(); }));
}

void ZombieInGrave::Rise() {
    if (engine::Animator* animator = _enemyAnimator.Get()) animator->Play(kIdle);
    Push(engine::Tweens::DelayedCall(kIdleSeconds, [this] { Throw(); }));
}

void ZombieInGrave::Throw() {
    // The idle second before this is the last chance for a tap: the collider stays off through the
    // throw and the drop, until the final step of Sink.
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(false);
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator) animator->Play(kThrow);
    Push(engine::Tweens::DelayedCall(Extensions::Extensions::GetClipLen(animator, kThrow), [this] { Sink(); }));
}

void ZombieInGrave::Sink() {
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator) animator->SetTrigger(kDrop);
    // This and the next call run side by side, both counted from the start of the drop: with a 2 s
    // clip the stone shakes at 0.5 s and the zombie is ready again at 2 s.
    Push(engine::Tweens::DelayedCall(kShakeAgainAfterDrop, [this] {
        if (engine::Animator* tomb = _tombStoneAnimator.Get()) tomb->Play(kTombShake);
    }));
    Push(engine::Tweens::DelayedCall(Extensions::Extensions::GetClipLen(animator, kDrop), [this] {
        if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
        if (OverwhelmZombieController* game = _overwhelmZombieController.Get()) game->UpdateLastEnemyActivatedTime();
        _isActivated = false;
    }));
}

void ZombieInGrave::DeactivateEnemy() {
    // Goes first: a step of Sink left alive would switch the collider back on under the fallen
    // stone.
    KillPlaying(_attackTweens);
    if (OverwhelmZombieController* game = _overwhelmZombieController.Get()) game->UpdateLastEnemyActivatedTime();
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(false);
    if (engine::Transform* root = _zombieTransform.Get())
        root->GetGameObject()->SetName(root->GetGameObject()->Name() + kOverwhelmed);
    // Used below to time the fall: the drop at 1.7 times speed, less the shake clip. A 3.4 s drop
    // lasts 2 s, so with a 0.5 s shake the stone falls after 1.5 s; when the shake is the longer
    // one, the delay is held at 0.
    const float shake = Extensions::Extensions::GetClipLen(_tombStoneAnimator.Get(), _shakeTombAnimName);
    engine::Animator* animator = _enemyAnimator.Get();
    const float drop = Extensions::Extensions::GetClipLen(animator, kDrop);
    if (animator) {
        animator->SetSpeed(kOverwhelmSpeed);
        animator->SetTrigger(kDrop);
    }
    _isActivated = false;
    Fx("m1", 1.0f);
    // The stone falls as the zombie, sinking fast, is down.
    engine::Tweens::DelayedCall(std::max(0.0f, drop / kOverwhelmSpeed - shake), [this] {
        // Back to normal speed, or the next attack would play at 1.7 times speed against delays
        // measured from the plain clip lengths.
        if (engine::Animator* a = _enemyAnimator.Get()) a->SetSpeed(1);
        if (engine::Animator* tomb = _tombStoneAnimator.Get()) tomb->Play(kTombFall);
    }).SetLink(this);
}

// ---- animation events ----

void ZombieInGrave::GetMudInHand() {
    if (engine::GameObject* mud = _mudInHand.Get()) mud->SetActive(true);
}

void ZombieInGrave::ThrowMud() {
    // The lump in the hand disappears as the flying ones start from its position; with no such
    // object they start from this component's own position.
    engine::GameObject* mud = _mudInHand.Get();
    if (mud) mud->SetActive(false);
    if (ThrowingMudController* thrower = _throwingController.Get())
        thrower->ThrowMudToScreen(mud ? mud->GetTransform()->Position() : GetTransform()->Position());
    Fx("Zvyk zaleta", 0.5f);
}

void ZombieInGrave::DeactivateMugInHand() {
    if (engine::GameObject* mud = _mudInHand.Get()) mud->SetActive(false);
}

void ZombieInGrave::PlayIdleSound() {
    // The name stays empty when no entry of kGrunts matched, and such a zombie idles in silence.
    if (!_idleSoundName.empty())
        QLM::AudioController::PlaySound(_idleSoundName, QLM::StreamGroup::FX, 0.7f, false);
}

void ZombieInGrave::PlayAwakeSound() { Fx("zombie awake1", 0.5f); }

}  // namespace game
