/*
 * Turns touch gestures into movement of the suction spot, swirls and animation triggers for the
 * heroine. While a finger is down, OnTouchDown places the spot, keeps the particles playing and
 * counts `vortexTimer` down to the next swirl; lifting the finger parks the spot again. Swirls are
 * borrowed from a pool: OnVortexSpawn resets one, flies it to the mouth and hands it back on
 * arrival.
 */
#include "game/minigames/ghost_hunt/rear_sight.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/touch_gestures.h"
#include "engine/physics/collider2d.h"
#include "engine/pool/pool_manager.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {
// The spot sits this far from the finger, so the finger does not hide it.
const engine::Vector3 kFromFinger{-1, 1, 0};
// The touch point is taken this far in front of the camera.
constexpr float kTouchDepth = 10;
constexpr float kVortexEndScale = 0.2f;
constexpr float kVortexAlpha = 0.9f;
// Both bounds can be drawn, in whole degrees: the draw adds 1 to the upper one because Range
// leaves its end out.
constexpr int kVortexTurnMin = 180;
constexpr int kVortexTurnMax = 359;

using Handler = engine::GestureEvent::Handler;
}  // namespace

void RearSight::Reflect(engine::FieldVisitor& f) {
    f("_plompyAnimator", _plompyAnimator);
    f("intakePoint", intakePoint);
    f("intakeParticles2", intakeParticles2);
    f("vortexPrefab", vortexPrefab);
    f("vortexDelay", vortexDelay);
    f("vortexDuration", vortexDuration);
}

void RearSight::Awake() {
    sprite = GetComponentInChildren<engine::SpriteRenderer>(true);
    coll = GetComponent<engine::Collider2D>();
    // Parked from the beginning, so the spot touches nothing before the first touch moves it.
    HideRearSight();
}

void RearSight::OnEnable() {
    // The two lift handlers run in this order: the spot jumps away, then the heroine walks on.
    engine::TouchGestures::OnTouchDown().Add(Handler(this, &RearSight::OnTouchDown));
    engine::TouchGestures::OnTouchUp().Add(Handler(this, &RearSight::OnTouchUp));
    engine::TouchGestures::OnTouchStart().Add(Handler(this, &RearSight::PlompyStartSuckingGhosts));
    engine::TouchGestures::OnTouchUp().Add(Handler(this, &RearSight::PlompyEndSucking));
}

void RearSight::OnDisable() {
    // Mirrors the four additions in OnEnable; a handler left behind would run twice after the next
    // enabling.
    engine::TouchGestures::OnTouchDown().Remove(Handler(this, &RearSight::OnTouchDown));
    engine::TouchGestures::OnTouchUp().Remove(Handler(this, &RearSight::OnTouchUp));
    engine::TouchGestures::OnTouchStart().Remove(Handler(this, &RearSight::PlompyStartSuckingGhosts));
    engine::TouchGestures::OnTouchUp().Remove(Handler(this, &RearSight::PlompyEndSucking));
}

// Only the position changes; the sprite and the collider stay enabled.
void RearSight::HideRearSight() { GetTransform()->SetPosition(kParked); }

// ---- the finger ----

void RearSight::OnTouchDown(const engine::Gesture& gesture) {
    // A finger at world point (3, 2) puts the spot at (2, 3).
    GetTransform()->SetPosition(gesture.GetTouchToWorldPoint(kTouchDepth) + kFromFinger);
    if (engine::ParticleSystem* particles = intakeParticles2.Get(); particles && !particles->IsPlaying())
        particles->Play();
    // The timer runs only in this handler, so it stands still while no finger is down. It starts
    // at 0, so the first touch sends a swirl at once; with the default delay the next ones follow
    // about every half second of touch.
    if (vortexTimer > 0) {
        vortexTimer -= engine::Time::DeltaTime();
        return;
    }
    engine::SpawnPool* pool = engine::PoolManager::Get(kVortexPool);
    engine::Transform* prefab = vortexPrefab.Get();
    if (!pool || !prefab) {
        engine::Debug::LogError(std::string("RearSight: no pool \"") + kVortexPool + "\" or no swirl template");
    } else if (engine::Transform* vortex =
                   pool->Spawn(prefab->GetGameObject(), GetTransform()->Position(), engine::Quaternion::Identity)) {
        OnVortexSpawn(vortex);
    }
    // Reset even when no swirl could be made, so a missing pool or template is logged once per
    // delay and not every frame.
    vortexTimer = vortexDelay;
}

void RearSight::OnVortexSpawn(engine::Transform* vortex) {
    engine::Transform* prefab = vortexPrefab.Get();
    engine::Transform* mouth = intakePoint.Get();
    if (!vortex || !prefab || !mouth) return;
    // A reused swirl was turned and shrunk by its last flight.
    vortex->SetRotation(prefab->Rotation());
    vortex->SetLocalScale(prefab->LocalScale());
    const float turn = static_cast<float>(engine::Random::Range(kVortexTurnMin, kVortexTurnMax + 1));
    // The angle is added to the swirl's own rotation, so a draw of 270 is a three-quarter turn and
    // not a short quarter turn back.
    engine::Tweens::Rotate(vortex, {0, 0, turn}, vortexDuration, engine::RotateMode::LocalAxisAdd).SetLink(vortex);
    engine::Tweens::Scale(vortex, kVortexEndScale, vortexDuration).SetLink(vortex);
    // Two loops of half the duration each: with 1.5 s the picture fades to 0.9 in 0.75 s and back
    // in the next 0.75 s, ending with the flight.
    if (auto* picture = vortex->GetComponent<engine::SpriteRenderer>())
        engine::Tweens::Fade(picture, kVortexAlpha, vortexDuration / 2)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetLink(vortex);
    // The mouth's position is read once here, so a swirl under way does not follow a mouth that
    // moves.
    engine::Tweens::Move(vortex, mouth->Position(), vortexDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(vortex)
        .OnComplete([vortex = engine::Ref(vortex)] {
            // The pool is looked up again and the swirl is held by a Ref, because either may be
            // gone by the time the flight ends.
            if (engine::SpawnPool* pool = engine::PoolManager::Get(kVortexPool); pool && vortex)
                pool->Despawn(vortex.Get());
        });
}

void RearSight::OnTouchUp(const engine::Gesture&) {
    if (engine::ParticleSystem* particles = intakeParticles2.Get(); particles && particles->IsPlaying())
        particles->Stop();
    const engine::SpriteRenderer* picture = sprite.Get();
    const engine::Collider2D* collider = coll.Get();
    // The spot jumps away only if its picture and its collider are both present and enabled;
    // otherwise it stays where the finger left it.
    if (picture && picture->Enabled() && collider && collider->Enabled()) HideRearSight();
}

// ---- the heroine ----

void RearSight::PlompyStartSuckingGhosts(const engine::Gesture&) { SetHeroineTrigger("Sucking"); }
void RearSight::PlompyEndSucking(const engine::Gesture&) { SetHeroineTrigger("Walk"); }
void RearSight::PlompyStartSuckGhost() { SetHeroineTrigger("StartCatchGhost"); }
void RearSight::PlompyCatchGhost() { SetHeroineTrigger("EndCatchGhost"); }

// All the heroine's triggers pass through here, so without an animator the spot still works and
// only her animation is missing.
void RearSight::SetHeroineTrigger(const char* trigger) {
    if (engine::Animator* animator = _plompyAnimator.Get()) animator->SetTrigger(trigger);
}

}  // namespace game
