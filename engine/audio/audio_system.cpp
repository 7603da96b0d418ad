/*
 * Runs the exchange between the registered sources and the one mixer. OnFrame works out how much
 * time passed and gives it to Step, which pushes every source, advances the mixer unless a device
 * does so, and then pulls the results. Pushing first makes this frame's changes count before time
 * moves on.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct State {
    AudioMixer mixer;
    std::vector<AudioSource*> sources;
    std::vector<Ref<AudioSource>> snapshot;
    bool device_driven = false;
    float last_realtime = -1;
};

State& S() {
    // Never freed, so a source destroyed late in program exit can still reach the mixer and the
    // list.
    static auto* s = new State();
    return *s;
}

}  // namespace

AudioMixer& AudioSystem::Mixer() { return S().mixer; }

void AudioSystem::SetDeviceDriven(bool device_driven) { S().device_driven = device_driven; }
bool AudioSystem::DeviceDriven() { return S().device_driven; }

void AudioSystem::Register(AudioSource* source) {
    auto& list = S().sources;
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(S().sources, source); }

void AudioSystem::Step(double real_seconds) {
    auto& s = S();
    // Both passes walk a copy, so sources may register or go meanwhile; a reference that gives
    // null is skipped.
    s.snapshot.assign(s.sources.begin(), s.sources.end());
    for (const auto& ref : s.snapshot)
        if (AudioSource* src = ref.Get()) src->PushToMixer();
    if (!s.device_driven && real_seconds > 0) s.mixer.Advance(real_seconds);
    for (const auto& ref : s.snapshot)
        if (AudioSource* src = ref.Get()) src->PullFromMixer();
}

void AudioSystem::OnFrame() {
    auto& s = S();
    const float now = Time::RealtimeSinceStartup();
    // The frame's own step, exact in fixed-step runs; the real time only when a long frame was
    // cut short for the game (sound goes on in real time).
    double passed = Time::UnscaledDeltaTime();
    // The first frame has no earlier time (-1) and uses the frame's step.
    if (s.last_realtime >= 0 && passed >= Time::MaximumDeltaTime()) passed = std::max(0.0f, now - s.last_realtime);
    s.last_realtime = now;
    Step(passed);
}

}  // namespace engine
