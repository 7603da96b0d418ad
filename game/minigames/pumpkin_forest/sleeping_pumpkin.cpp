/*
 * Takes one pooled pumpkin through sleeping, waking, laughing and booing. Awake picks its sounds
 * from the skin, SetEnemyToPointOnField places it, and ActivateEnemy plays the wake clip with a
 * delayed laugh held in _attackTweens. DeactivateEnemy calms it, ShoutAttack boos first and then
 * calms it through DeactivateEnemy, and ResetEnemy returns it to the pool. _isActivated is true
 * only between waking and one of these three, and the calming and the boo both report their time
 * to the game controller.
 */
#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/plompy_controller.h"
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

namespace game {

namespace {
struct SkinCalls {
    const char* skin;
    const char* awakening;
    const char* laugh;
    const char* boo;
};
// The laugh names here are the ones PumpkinMineFieldController::EndThisGame stops, so a new laugh
// must be added to its list as well, or it would loop on after the end.
constexpr SkinCalls kSkinCalls[] = {
    {"a", "tikva 9", "tikva 2", "booo2"},
    {"c", "tikva 6", "tikva 1", "booo2"},
    {"d", "tikva 10", "tikva 3", "booo1"},
};

constexpr Enemy::LayerScale kLayerScales[] = {{"FarLayer", 0.7f}, {"MiddleLayer", 0.8f}, {"NearLayer", 0.9f}};
}  // namespace

void SleepingPumpkin::Reflect(engine::FieldVisitor& f) {
    Enemy::Reflect(f);
    f("_mineFieldController", _mineFieldController);
    f("_endlessController", _endlessController);
    f("_scaryCircle", _scaryCircle);
    f("_booParticle", _booParticle);
    f.Method("PlayAtentionSound", &SleepingPumpkin::PlayAtentionSound);
    f.Method("PlayOpenEyesSound", &SleepingPumpkin::PlayOpenEyesSound);
    f.Method("PlayAwakeSound", &SleepingPumpkin::PlayAwakeSound);
}

void SleepingPumpkin::Awake() { GetPumpkinSounds(); }

void SleepingPumpkin::GetPumpkinSounds() {
    const engine::SkeletonAnimation* skeleton = _enemySkeleton.Get();
    const std::string skin = skeleton ? skeleton->InitialSkinName() : std::string();
    // The names are emptied first, so a missing skeleton or a skin outside the table leaves them
    // empty, which PlayCall and StopLaugh take as silence.
    _awakeningSoundName.clear();
    _laughSoundName.clear();
    _booSoundName.clear();
    for (const SkinCalls& calls : kSkinCalls)
        if (skin == calls.skin) {
            _awakeningSoundName = calls.awakening;
            _laughSoundName = calls.laugh;
            _booSoundName = calls.boo;
        }
}

void SleepingPumpkin::SetScaleBasedOnSortingLayer(const std::string& layerName) {
    ScaleByLayer(GetTransform(), layerName, kLayerScales);
}

// ---- on the field and back ----

void SleepingPumpkin::SetEnemyToPointOnField(engine::Transform* pointToPut) {
    // The name of the lane point decides the layer, and the layer decides both the drawing order
    // and the scale.
    const std::string layer = GetLayerNameByObectName(pointToPut->GetGameObject()->Name());
    // A pumpkin calmed shortly before it was pooled may still have its collider off.
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
    if (engine::MeshRenderer* mesh = _enemyMeshRenderer.Get()) mesh->SetSortingLayerName(layer);
    GetTransform()->SetParent(pointToPut, false);
    SetScaleBasedOnSortingLayer(layer);
    // Set after the parenting, so the deviation is measured from the lane point and not from the
    // former parent.
    GetTransform()->SetLocalPosition({DrawDeviation(), 0, 0});
}

void SleepingPumpkin::ResetEnemy() {
    // A pooled pumpkin must not wake later nor laugh on, off the field.
    KillPlaying(_attackTweens);
    if (engine::ParticleSystem* circle = _scaryCircle.Get()) circle->Stop();
    // Pumpkins of one skin share a laugh name and the sound is stopped by name, so one that goes
    // back asleep leaves the laugh of another alone.
    if (_isActivated) StopLaugh();
    _isActivated = false;
    EndLessEnemyFieldController* field = _endlessController.Get();
    if (!field) return;
    GetTransform()->SetParent(field->IngredientsPoolParent(), false);
    GetTransform()->SetLocalPosition({0, 0, 0});
    // Each call adds an entry without looking for an earlier one, so a pumpkin should be reset
    // once per placement.
    field->EnemiesPool().emplace_back(this);
}

// ---- awake and asleep ----

void SleepingPumpkin::ActivateEnemy() {
    _isActivated = true;
    if (engine::ParticleSystem* circle = _scaryCircle.Get()) circle->Play();
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator) animator->Play(kWake, 0, 0);
    // The laugh is kept in _attackTweens so that calming or pooling can cancel it while the wake
    // clip still plays. With a clip of 1.2 s, a tap at 0.5 s means the laugh never starts.
    _attackTweens.push_back(engine::Tweens::DelayedCall(Extensions::Extensions::GetClipLen(animator, kWake), [this] {
        if (engine::Animator* a = _enemyAnimator.Get()) a->Play(kLaugh);
        PlayCall(_laughSoundName, true);
    }).SetLink(this));
}

void SleepingPumpkin::DeactivateEnemy() {
    // Pending steps go first; a laugh still waiting for the end of the wake clip would otherwise
    // begin after StopLaugh had run.
    KillPlaying(_attackTweens);
    if (engine::ParticleSystem* circle = _scaryCircle.Get()) circle->Stop();
    StopLaugh();
    if (engine::Animator* animator = _enemyAnimator.Get()) animator->SetTrigger(kSleep);
    _isActivated = false;
    if (PumpkinMineFieldController* game = _mineFieldController.Get())
        game->SetLastEnemyActivatedTime(engine::Time::GetTime());
    if (engine::Collider2D* collider = _enemyCollider.Get()) {
        collider->SetEnabled(false);
        // The callback holds a Ref and tests it, because the collider may be gone when the second
        // is over.
        engine::Tweens::DelayedCall(kUntappableSeconds, [collider = engine::Ref(collider)] {
            if (collider) collider->SetEnabled(true);
        }).SetLink(this);
    }
}

// Works in two halves: glow, laugh and search time are dealt with at once, while sleep and the
// heroine's fall wait for the boo effect to end. The wake clock is set in both halves, the second
// time by DeactivateEnemy, so after a 2 s boo it counts from the end of the boo.
void SleepingPumpkin::ShoutAttack(PlompyController* plompy) {
    if (engine::ParticleSystem* circle = _scaryCircle.Get()) circle->Stop();
    _isActivated = false;
    PumpkinMineFieldController* game = _mineFieldController.Get();
    if (game) game->SetLastEnemyActivatedTime(engine::Time::GetTime());
    engine::ParticleSystem* boo = _booParticle.Get();
    // The effect's object is switched off after each boo, so it has to be active again before Play
    // below.
    if (boo) boo->GetGameObject()->SetActive(true);
    StopLaugh();
    PlayCall(_booSoundName);
    if (engine::Animator* animator = _enemyAnimator.Get()) animator->SetTrigger(kAttack);
    if (game) game->TakeOffGameTime();
    if (boo) boo->Play();
    // Without an effect the delay is 0. The heroine is held as a Ref and skipped if she no longer
    // exists by then.
    engine::Tweens::DelayedCall(boo ? boo->Duration() : 0, [this, plompy = engine::Ref(plompy)] {
        if (engine::Animator* animator = _enemyAnimator.Get()) animator->SetTrigger(kSleep);
        if (engine::ParticleSystem* b = _booParticle.Get()) {
            b->Stop();
            b->GetGameObject()->SetActive(false);
        }
        DeactivateEnemy();
        if (plompy) plompy->PlompyDefeane();
    }).SetLink(this);
}

// ---- calls ----

void SleepingPumpkin::PlayCall(const std::string& call, bool loop) const {
    if (!call.empty()) QLM::AudioController::PlaySound(call, QLM::StreamGroup::FX, 1.0f, loop);
}

void SleepingPumpkin::StopLaugh() const {
    if (!_laughSoundName.empty()) QLM::AudioControllerBase::StopSound(_laughSoundName);
}

void SleepingPumpkin::PlayAtentionSound() { PlayCall("atention"); }
void SleepingPumpkin::PlayOpenEyesSound() { PlayCall("open_eyes"); }
void SleepingPumpkin::PlayAwakeSound() { PlayCall(_awakeningSoundName); }

}  // namespace game
