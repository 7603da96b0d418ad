#pragma once
// The sound card: an SDL audio device whose thread pulls every buffer from the engine's mixer.
// While it is open the frame leaves moving the voices to it (AudioSystem::SetDeviceDriven).
#include <SDL2/SDL_audio.h>

#include <string>

namespace engine::sdl {

class AudioDevice {
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() { Close(); }

    // False without a usable device: the game then runs silent on the frame clock, as headless.
    // The sound libraries are kept from printing while the device is looked for; one warning
    // in the log says that sound is off, and why.
    bool Open();
    void Close();
    bool IsOpen() const { return device_ != 0; }
    // Holds the output (the mixer keeps its place) while the application is paused.
    void SetPaused(bool paused);

private:
    // Opens the device (paused); what went wrong, or empty.
    std::string Start();
    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
};

}  // namespace engine::sdl
