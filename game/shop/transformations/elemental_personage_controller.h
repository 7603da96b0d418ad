#pragma once
// One elemental figure on stage and the burst it comes out of: both are made hidden, the figure
// where the customer stands and the burst beside him; the figure later turns about and walks out
// through the entry point. The burst stays in the scene until it ends.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace game {

class ElementalPersonageController {
public:
    static constexpr float kExitSeconds = 2.0f;
    static constexpr float kDestroyDelay = 1.0f;

    // A null template makes the burst alone.
    explicit ElementalPersonageController(engine::GameObject* pref);

    void ShowParticle();
    void ShowPersonage();
    // Plays "walk", turns about and moves to the entry point in 2 s; inactive without a figure.
    engine::Tween Exit();
    // The figure goes 1 s later.
    void Destroy();

    engine::GameObject* Personage() const { return _gameObject.Get(); }
    engine::GameObject* Particle() const { return _particle.Get(); }

private:
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _particle;
};

}  // namespace game
