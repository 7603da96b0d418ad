#pragma once
namespace engine {
// Registers the audio components, the AudioClip loader and the frame's exchange with the mixer.
// Calling it again does nothing.
void RegisterAudioModule();
}  // namespace engine
