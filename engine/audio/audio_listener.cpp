/*
 * Both values are file-wide, so a change reaches a voice only when its source next pushes its
 * state to the mixer.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

namespace engine {

namespace {
float g_volume = 1;
bool g_paused = false;
}  // namespace

float AudioListener::Volume() { return g_volume; }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::Pause() { return g_paused; }
void AudioListener::SetPause(bool paused) { g_paused = paused; }

}  // namespace engine
