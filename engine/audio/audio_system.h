#pragma once
// The bridge between the audio sources (main thread) and the mixer. Once per frame every source
// hands its state to the mixer and reads its position back. Without a device (headless runs and
// tests) the frame also moves the voices on by the real time that passed, so times and ends come
// as they would with a device.
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static AudioMixer& Mixer();

    // Set by the desktop back end while a device pulls its buffers from Mixer().Mix: the frame
    // then leaves moving the voices to the device.
    static void SetDeviceDriven(bool device_driven);
    static bool DeviceDriven();

    // The frame's exchange: hand over, move on by `real_seconds` when no device does, read back.
    static void Step(double real_seconds);
    // The frame hook: Step by the real time since the last frame.
    static void OnFrame();

    // Sources that own a voice.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace engine
