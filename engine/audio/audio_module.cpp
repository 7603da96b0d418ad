/*
 * Hooks audio into the engine: both components enter the type registry, the clip loader is
 * registered, and AudioSystem::OnFrame joins the frame loop. The static flag keeps that hook from
 * being added twice.
 */
#include "engine/audio/audio_module.h"

#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/loop.h"
#include "engine/core/type_registry.h"

namespace engine {

void RegisterAudioModule() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<AudioListener>("AudioListener");
    AudioClipLoader::Register();
    Loop::AddHook(FrameStep::AudioClock, "audio", AudioSystem::OnFrame);
}

}  // namespace engine
