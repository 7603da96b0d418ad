/*
 * Awake looks up the parts once, and a press plays them and switches the collider off for the
 * length of the flutter clip. A delayed call then switches the collider on again and plays the
 * settling clip, so the collider itself is the lock against repeated presses.
 */
#include "game/minigames/scenery/raven.h"

#include "audio/audio_controller.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"

namespace game {

void Raven::Reflect(engine::FieldVisitor&) {}

void Raven::Awake() {
    if (engine::Transform* feathers = GetTransform()->Find("feather_fall"))
        _featherFall = feathers->GetComponent<engine::ParticleSystem>();
    // The animator is taken from the first child, so the order of children in the scene matters.
    if (GetTransform()->ChildCount() > 0) _animator = GetTransform()->GetChild(0)->GetComponent<engine::Animator>();
    _collider = GetComponent<engine::Collider2D>();
}

void Raven::OnMouseDown() {
    if (engine::ParticleSystem* feathers = _featherFall.Get()) feathers->Play();
    engine::Animator* animator = _animator.Get();
    if (animator) animator->Play(kFlutter);
    QLM::AudioController::PlaySound("vorona", QLM::StreamGroup::FX, 1.0f, false);
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    engine::Tweens::DelayedCall(Extensions::Extensions::GetClipLen(animator, kFlutter), [this] {
        // Looked up again through the references, because either part may be gone by the time the
        // delay ends.
        if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
        if (engine::Animator* a = _animator.Get()) a->Play(kSettle);
    }).SetLink(this);
}

}  // namespace game
