#include "engine/sdl/audio_device.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"

namespace engine::sdl {

namespace {

// Short buffers: the mixer holds its lock for a whole buffer, and the main thread waits on it.
constexpr Uint16 kBufferFrames = 1024;

// The sound libraries below SDL (ALSA above all) print their own errors to standard error while
// a device is looked for: on a machine without sound, a screenful on every start. The stream
// points at /dev/null while the device opens; what went wrong is said once, in the game's log.
// Nothing else writes to it then: the game's frames have not begun.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

bool AudioDevice::Open() {
    if (device_) return true;
    std::string problem;
    {
        QuietStderr quiet;
        problem = Start();
    }
    if (!problem.empty()) {
        Debug::LogWarning("Audio: sound is off (" + problem + ")");
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::string AudioDevice::Start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound output: ") + SDL_GetError();
    SDL_AudioSpec want{};
    want.freq = AudioSystem::Mixer().SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(AudioSystem::Mixer().Channels());
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        std::string problem = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    channels_ = have.channels;
    AudioSystem::Mixer().SetFormat(have.freq, have.channels);
    AudioSystem::SetDeviceDriven(true);
    return {};
}

void AudioDevice::Close() {
    if (!device_) return;
    // Closing waits for the callback to return, so the mixer is never read after this.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    AudioSystem::SetDeviceDriven(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    int values = bytes / static_cast<int>(sizeof(float));
    int frames = values / std::max(1, device->channels_);
    AudioSystem::Mixer().Mix(out, frames);
    // The mixer leaves clipping to the output.
    for (int i = 0; i < values; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::sdl
