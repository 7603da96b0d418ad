#include "engine/sdl/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "support/scoped_env.h"

namespace engine::sdl {
namespace {

// Whatever this process writes to standard error, at the level of the file descriptor (where a
// C library below SDL writes).
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

// A machine without sound, on any machine: the ALSA driver asked for a device that does not
// exist (or, where SDL has no ALSA driver, a driver that does not exist).
TEST(AudioDeviceTest, WithoutSoundItOpensQuietlyAndSaysOnceThatSoundIsOff) {
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    testsupport::ScopedEnv device_name("AUDIODEV", "potionshop-no-such-device");
    ScopedLogCapture log;
    StderrCapture printed;
    AudioDevice device;
    EXPECT_FALSE(device.Open());
    EXPECT_EQ(printed.Text(), "");
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(AudioSystem::DeviceDriven());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].type, LogType::Warning);
    EXPECT_EQ(log.entries[0].message.rfind("Audio: sound is off (", 0), 0u) << log.entries[0].message;
}

}  // namespace
}  // namespace engine::sdl
