/*
 * Flies a ghost from one waypoint to another and lets the suction spot catch it on the way.
 * Touching the spot starts Intake, which pauses the flight and waits; leaving it during the wait
 * runs Exhaust, which resumes the flight. After the wait isIntaken shuts both trigger handlers and
 * the ghost is drawn to the spot's intake point. Caught or not, it ends in Suicide, which lowers
 * the hunt's ghost count.
 */
#include "game/minigames/ghost_hunt/ghost.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/local_bob.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/ghost_hunt/ghost_waypoint.h"
#include "game/minigames/ghost_hunt/ghosts_collection_controller.h"
#include "game/minigames/ghost_hunt/rear_sight.h"

namespace game {

namespace {
constexpr int kGhostSounds = 2;  // "ghost1" and "ghost2"
}  // namespace

void Ghost::Reflect(engine::FieldVisitor& f) {
    f("speed", speed);
    f("intakeTime", intakeTime);
}

void Ghost::Awake() { GhostAnimator(); }

// Finds the animator at first need and keeps it, so callers do not depend on Awake having run. The
// result is null without a child or an Animator on it.
engine::Animator* Ghost::GhostAnimator() {
    if (!animator) {
        engine::Transform* self = GetTransform();
        if (self->ChildCount() > 0) animator = self->GetChild(0)->GetComponent<engine::Animator>();
    }
    return animator.Get();
}

// ---- the crossing ----

void Ghost::Move(GhostWaypoint* from, GhostWaypoint* to) {
    if (!from || !to) return;
    const float h = engine::Random::Range(kBobMin, kBobMax);
    const float d = engine::Random::Range(kSwingMin, kSwingMax);
    engine::Transform* self = GetTransform();
    self->SetPosition(from->GetTransform()->Position());
    GetGameObject()->SetActive(true);
    // The art faces left; it is mirrored to fly right.
    if (to->side == GhostWaypointScreenSide::Right) self->SetLocalScale({-1, 1, 1});
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(speed > 0)) {
        engine::Debug::LogError("Ghost: the speed of \"" + GetGameObject()->Name() +
                                "\" must be above 0; it flies at " + std::to_string(kDefaultSpeed));
        speed = kDefaultSpeed;
    }
    // The flight takes 1 / speed whatever the distance: a speed of 0.25 gives 4 s.
    engine::Tweens::Move(self, to->GetTransform()->Position(), 1 / speed)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { Suicide(); });
    // Made after the flight, so it is applied after it every frame: the height shown is the bob's.
    BobLocalY(self, h, d, this);
}

// ---- the suction spot ----

void Ghost::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isIntaken || !other || !other->CompareTag(RearSight::kTag)) return;
    intakeCoroutine = StartCoroutine(Intake(engine::Ref(other->GetComponent<RearSight>())));
}

void Ghost::OnTriggerExit2D(engine::Collider2D* other) {
    // A caught ghost may leave the spot on its way to the intake point; without the isIntaken test
    // Exhaust would restart the paused flight.
    if (isIntaken || !other || !other->CompareTag(RearSight::kTag)) return;
    Exhaust();
}

// The spot comes as a Ref and is asked again after the wait, as it may be destroyed meanwhile.
engine::Routine Ghost::Intake(engine::Ref<RearSight> rearSight) {
    engine::Tweens::Pause(GetTransform());
    if (engine::Animator* a = GhostAnimator()) a->SetBool(kHold, true);
    if (RearSight* spot = rearSight.Get()) spot->PlompyStartSuckGhost();
    PlayGhostSound();
    co_await engine::Seconds(intakeTime);

    // Until here leaving the spot cancels the catch and no point is counted; from here on it is
    // final.
    isIntaken = true;
    if (ProgressBar* bar = ProgressBar::Instance()) bar->AddPoints(1);
    if (engine::Animator* a = GhostAnimator()) a->SetTrigger(kIntake);
    RearSight* spot = rearSight.Get();
    if (spot) spot->PlompyCatchGhost();
    engine::Transform* mouth = spot ? spot->IntakePoint() : nullptr;
    if (!mouth) {
        Suicide();
        co_return;
    }
    // The paused flight and bob stay paused.
    engine::Tweens::Move(GetTransform(), mouth->Position(), intakeTime).SetLink(this).OnComplete([this] { Suicide(); });
}

void Ghost::Exhaust() {
    if (engine::Animator* a = GhostAnimator()) a->SetBool(kHold, false);
    // Left running, the wait would end in a point for a ghost that got away.
    StopCoroutine(intakeCoroutine);
    engine::Tweens::Play(GetTransform());
}

void Ghost::Suicide() {
    // Several paths lead here; the flag keeps one ghost from lowering the count twice.
    if (gone_) return;
    gone_ = true;
    engine::GameObject* scripts = engine::GameObject::FindWithTag(GhostsCollectionController::kScriptsTag);
    if (auto* hunt = scripts ? scripts->GetComponent<GhostsCollectionController>() : nullptr)
        --hunt->ghostsCount;
    else
        engine::Debug::LogError("Ghost: no GhostsCollectionController on the object tagged \"scripts\"");
    engine::Object::Destroy(GetGameObject());
}

void Ghost::PlayGhostSound() {
    if (!tempGhostSound.empty()) QLM::AudioControllerBase::StopSound(tempGhostSound);
    // The upper bound is excluded, so Range(1, 3) gives 1 or 2. The name is kept for the next call
    // to stop this sound.
    tempGhostSound = "ghost" + std::to_string(engine::Random::Range(1, kGhostSounds + 1));
    QLM::AudioController::PlaySound(tempGhostSound, QLM::StreamGroup::FX, 1.0f, false);
}

}  // namespace game
