#pragma once
// Draws the particles of the particle system on its object; carries their sorting.
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    void Reflect(FieldVisitor& f) override { Renderer::Reflect(f); }

    ParticleSystem* GetParticleSystem() const;
    // Something to draw while particles are out.
    bool HasContent() const override;
    // A box around the emitter as wide as the particles can fly.
    Bounds GetBounds() const override;
};

}  // namespace engine
