/*
 * Plays the owl's two reactions, each made of an animator trigger, a sound and a pause of the
 * collider. Awake must read the clip lengths first, since they set how long taps are blocked and
 * how often the repeated shake comes.
 */
#include "game/navigation/main_menu_owl_controller.h"

#include "audio/audio_controller.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"

namespace game {

void MainMenuOwlController::Awake() {
    _animator = GetComponent<engine::Animator>();
    _collider = GetComponent<engine::Collider2D>();
    _shakeDuration = Extensions::Extensions::GetClipLen(_animator.Get(), kShakeClip);
    _angryDuration = Extensions::Extensions::GetClipLen(_animator.Get(), kAngryClip);
}

void MainMenuOwlController::OnMouseDown() {
    // Flipped before the test, so the first tap shakes the owl.
    _wasTouched = !_wasTouched;
    if (_wasTouched)
        ShakeOwl();
    else
        MakeOwlAngry();
}

void MainMenuOwlController::ShakeOwl() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kShakeTrigger);
    SwitchOffColliderFor(_shakeDuration);
    QLM::AudioController::PlaySound(kShakeSound, QLM::StreamGroup::FX, 1, false);
}

void MainMenuOwlController::MakeOwlAngry() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kAngryTrigger);
    // With a clip of 1.5 s and the default offset of 0.5 s, taps are blocked for 2 s.
    SwitchOffColliderFor(_angryDuration + _transitionOffset);
    QLM::AudioController::PlaySound(kAngrySound, QLM::StreamGroup::FX, 1, false);
}

// The interval is longer than the collider's pause by the offset, which leaves a gap for taps
// between two shakes.
void MainMenuOwlController::CallShakeOwl() { InvokeRepeating("ShakeOwl", 0, _shakeDuration + _transitionOffset); }

void MainMenuOwlController::SwitchOffColliderFor(float seconds) {
    engine::Collider2D* collider = _collider.Get();
    if (!collider) return;
    collider->SetEnabled(false);
    engine::Ref<engine::Collider2D> target = _collider;
    engine::Tweens::DelayedCall(seconds, [target] {
        if (engine::Collider2D* c = target.Get()) c->SetEnabled(true);
    }).SetLink(this);
}

}  // namespace game
