/*
 * Drives a creature by what its trigger touches. Ground contact ends the fall and starts the walk
 * tween; the suction spot pauses that walk and starts a turn, and leaving the spot drops the turn
 * and resumes the walk. `onGround` decides which contact counts. The walk is reached through the
 * transform and the turn through its own id, so each can be controlled apart.
 */
#include "game/minigames/ghost_hunt/mimic.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/ghost_hunt/rear_sight.h"

namespace game {

void Mimic::Reflect(engine::FieldVisitor& f) {
    f("intakeTime", intakeTime);
    f("points", points);
    f("onGround", onGround);
}

// The object id keeps creatures apart: releasing one must not kill the turn of another.
std::string Mimic::RotationId() const { return "rotation" + std::to_string(GetGameObject()->GetInstanceID()); }

void Mimic::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    // A second ground under it does not start a second walk.
    if (other->CompareTag(kGroundTag) && !onGround)
        Land();
    else if (other->CompareTag(RearSight::kTag) && onGround)
        SuckIn();
}

void Mimic::OnTriggerExit2D(engine::Collider2D* other) {
    // Not tied to `onGround`, so a creature still falling also has its rotation reset.
    if (other && other->CompareTag(RearSight::kTag)) Release();
}

void Mimic::Land() {
    // Kinematic, so that gravity no longer pulls on it and the walk tween alone moves it.
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    onGround = true;
    Move();
}

void Mimic::Move() {
    // The draw is 0 or 1, giving left or right with equal chance. From x = 3 a walk to the left
    // ends at −17, at a steady 4 units per second.
    const float direction = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    engine::Transform* self = GetTransform();
    if (direction > 0)
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetFlipX(true);
    engine::Tweens::MoveX(self, self->Position().x + direction * kWalkDistance, kWalkSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { engine::Object::Destroy(GetGameObject()); });
}

void Mimic::SuckIn() {
    engine::Transform* self = GetTransform();
    // Paused before the turn is created, since the turn works on the same transform and must keep
    // running.
    engine::Tweens::Pause(self);
    engine::Tweens::Rotate(self, {0, 0, 180}, intakeTime)
        .SetId(engine::TweenId(RotationId()))
        .SetLink(this)
        .OnComplete([this] {
            if (ProgressBar* bar = ProgressBar::Instance()) bar->AddPoints(points);
            engine::Object::Destroy(GetGameObject());
        });
}

void Mimic::Release() {
    // Killed before the rotation is reset, or the turn would overwrite it; a turn cut short scores
    // nothing.
    engine::Tweens::Kill(engine::TweenId(RotationId()));
    engine::Transform* self = GetTransform();
    self->SetRotation(engine::Quaternion::Identity);
    engine::Tweens::Play(self);
}

}  // namespace game
