#pragma once
// A raven of the scenery: pressed, it flutters, loses feathers and caws, and takes no press until
// its flutter is over.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"

namespace game {

class Raven : public engine::Behaviour {
public:
    static constexpr const char* kFlutter = "varona001";
    static constexpr const char* kSettle = "varona002";

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnMouseDown() override;

private:
    engine::Ref<engine::ParticleSystem> _featherFall;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace game
