#pragma once
// The tombstone of a zombie's grave: the event of its fall clip, at the moment of impact, raises
// the dust and the thud.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"

namespace game {

class TombStone : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void FallTombStone();

private:
    engine::Ref<engine::ParticleSystem> _dustParticle;
};

}  // namespace game
