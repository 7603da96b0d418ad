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
    // First thing in the frame: what played during the last frame has moved on by this frame's
    // time when the frame's code looks at it.
    Loop::AddHook(FramePhase::Input, AudioSystem::OnFrame);
}

}  // namespace engine
