/*
 * Answers, from the particle system on the same object, whether there is anything to draw and how
 * large a box it may fill.
 */
#include "engine/render/particle_system_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace engine {

ParticleSystem* ParticleSystemRenderer::GetParticleSystem() const { return GetComponent<ParticleSystem>(); }

bool ParticleSystemRenderer::HasContent() const {
    ParticleSystem* ps = GetParticleSystem();
    return ps && ps->ParticleCount() > 0;
}

Bounds ParticleSystemRenderer::GetBounds() const {
    ParticleSystem* ps = GetParticleSystem();
    if (!ps) return Renderer::GetBounds();
    // A negative speed reaches as far as a positive one. Speed 5, lifetime 5 and size 1 give 26,
    // doubled to 52 a side.
    float reach = std::abs(ps->StartSpeed()) * ps->StartLifetime() + ps->StartSize();
    return Bounds(GetTransform()->Position(), Vector3(reach, reach, reach) * 2.0f);
}

}  // namespace engine
