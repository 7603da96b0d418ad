#pragma once
// A scarecrow of the scenery: pressed, its body shakes and loses hay, and it takes no press until
// the shake is over.
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"

namespace game {

class ScareCrow : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnMouseDown() override;

private:
    engine::Ref<engine::ParticleSystem> _hayFall;
    engine::Ref<engine::Transform> _scareCrowBody;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace game
