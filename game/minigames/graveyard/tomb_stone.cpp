/*
 * Starts the dust, if a particle system is set, and plays the thud when FallTombStone, exposed by
 * name through Reflect, is called.
 */
#include "game/minigames/graveyard/tomb_stone.h"

#include "audio/audio_controller.h"

namespace game {

void TombStone::Reflect(engine::FieldVisitor& f) {
    f("_dustParticle", _dustParticle);
    f.Method("FallTombStone", &TombStone::FallTombStone);
}

void TombStone::FallTombStone() {
    if (engine::ParticleSystem* dust = _dustParticle.Get()) dust->Play();
    QLM::AudioController::PlaySound("m2", QLM::StreamGroup::FX, 1.0f, false);
}

}  // namespace game
