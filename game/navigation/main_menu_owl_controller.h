#pragma once
// The owl on its perch in the main menu: taps make it shake and get angry in turn, and every bag
// the heroine throws makes it react too. Its collider is off while it reacts, so taps in that time
// do nothing.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"

namespace game {

class MainMenuOwlController : public engine::Behaviour {
public:
    static constexpr const char* kShakeClip = "ShakeOwl";
    static constexpr const char* kAngryClip = "AngryOwl";
    static constexpr const char* kShakeTrigger = "shake_owl";
    static constexpr const char* kAngryTrigger = "make_angry_owl";
    static constexpr const char* kShakeSound = "owl1";
    static constexpr const char* kAngrySound = "owl2";

    void Reflect(engine::FieldVisitor& f) override {
        f("_transitionOffset", _transitionOffset);
        f.Method("ShakeOwl", &MainMenuOwlController::ShakeOwl);
        f.Method("MakeOwlAngry", &MainMenuOwlController::MakeOwlAngry);
        f.Method("CallShakeOwl", &MainMenuOwlController::CallShakeOwl);
    }
    // Takes the animator, the collider and the two clip lengths.
    void Awake() override;
    // Taps alternate: shake, angry, shake, ...
    void OnMouseDown() override;

    void ShakeOwl();
    void MakeOwlAngry();
    // Shakes from now on, every shake plus the offset.
    void CallShakeOwl();

    float ShakeDuration() const { return _shakeDuration; }
    float AngryDuration() const { return _angryDuration; }

    float _transitionOffset = 0.5f;

private:
    // Off now, on again after `seconds`; the delayed call dies with the owl.
    void SwitchOffColliderFor(float seconds);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider2D> _collider;
    float _shakeDuration = 0;
    float _angryDuration = 0;
    bool _wasTouched = false;
};

}  // namespace game
