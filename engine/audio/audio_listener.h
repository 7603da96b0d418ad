#pragma once
// The ear of the scene. Its volume scales every source (but those that ignore it) and its pause
// holds every source (but those that ignore it); both are global, like the one listener they
// stand for.
#include "engine/core/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static float Volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool Pause();
    static void SetPause(bool paused);
};

}  // namespace engine
