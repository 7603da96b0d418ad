/*
 * Connects the drawing code to the rest of the engine with one call. It registers component types
 * under string names, adds the resource loaders, and installs a particle hook, a visibility hook
 * and the screen capture handler. The particle hook picks each system's clock and speed, so the
 * systems need not know about frame time.
 */
#include "engine/render/render_module.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/camera.h"
#include "engine/render/draw_capture.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/page_turning_book.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/sprite_piece_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterRenderModule() {
    // Without this guard a second call would add the hooks again, and particles would advance
    // twice a frame.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
    TypeRegistry::Register<SpritePieceRenderer>("SpritePieceRenderer");
    TypeRegistry::Register<PageTurningBook>("PageTurningBook");
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    TypeRegistry::Register<Light>("Light");
    TypeRegistry::Register<TrailRenderer>("TrailRenderer");
    TypeRegistry::Register<MeshRenderer>("MeshRenderer");
    RenderAssets::RegisterLoaders();

    Loop::AddHook(FrameStep::Particles, "render", [] {
        for (ParticleSystem* ps : ParticleSystem::EnabledSystems()) {
            float dt = ps->UseUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            // Speed 2 turns a 0.016 s frame into 0.032 s; speed 0 gives 0, on which Simulate
            // returns at once.
            ps->Simulate(dt * ps->SimulationSpeed());
        }
    });
    Loop::AddHook(FrameStep::Visibility, "render", [] { DrawList::UpdateVisibility(); });
    ScreenCapture::SetHandler(
        [](const std::string& path, int superSize) { return DrawCapture::CaptureToFile(path, superSize); });
}

}  // namespace engine
