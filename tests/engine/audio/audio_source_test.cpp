/*
 * Plays clips on audio sources and checks position, playing state and mixed samples against values
 * worked out by hand. Frames() moves a position on by frame time multiplied by pitch, until the
 * last test hands that job to the mixer: there Mix() advances the sources and AudioSystem::Step()
 * brings their state back. Listener pause, listener volume and the device-driven flag are set
 * through static calls, so they reach beyond a single source.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The source takes a raw pointer, so a test keeps the clip's owner in a local while the source
    // uses it. Play-on-awake is off so that sound begins at the test's own Play() call.
    AudioSource* NewSource(AudioClip* clip) {
        auto* src = GameObject::Create("[FX] AudioSources")->AddComponent<AudioSource>();
        src->SetPlayOnAwake(false);
        src->SetClip(clip);
        return src;
    }
    // Frames of 1/50 s, like a desktop frame rate.
    static void Frames(int n) { EngineTest::Frames(n, 0.02f); }
};

TEST_F(AudioSourceTest, PitchTwoEndsAFourSecondClipInTwoSecondsOfFrames) {
    auto clip = AudioClip::Silent("kx-4", 4.0f);
    AudioSource* src = NewSource(clip.get());
    src->SetPitch(2);
    src->Play();
    // 50 frames of 0.02 s are 1 s, and at pitch 2 that is 2 s of clip. Frame 99 reaches 3.96 s and
    // still plays; frame 100 reaches 4 s, which ends the play and puts the position back to 0.
    Frames(50);
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_NEAR(src->Time(), 2.0f, 1e-3);
    Frames(49);
    EXPECT_TRUE(src->IsPlaying());
    Frames(1);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(src->Time(), 0.0f);
    EXPECT_EQ(src->TimeSamples(), 0);
}

TEST_F(AudioSourceTest, GameTimeScaleDoesNotSlowSound) {
    auto clip = AudioClip::Silent("Loop 22 song", 10.0f);
    AudioSource* src = NewSource(clip.get());
    src->Play();
    Time::SetTimeScale(0);
    Frames(25);
    EXPECT_NEAR(src->Time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
    auto clip = AudioClip::Silent("Button - Click", 3.0f);
    AudioSource* voice = NewSource(clip.get());
    AudioSource* click = NewSource(clip.get());
    click->SetIgnoreListenerPause(true);
    voice->Play();
    click->Play();
    Frames(25);
    AudioListener::SetPause(true);
    Frames(50);
    EXPECT_FALSE(voice->IsPlaying());
    // The voice keeps the 0.5 s from before the pause, while the click adds 50 frames to its 25
    // and stands at 1.5 s.
    EXPECT_NEAR(voice->Time(), 0.5f, 1e-4);
    EXPECT_GT(voice->TimeSamples(), 0);  // held, not stopped
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_NEAR(click->Time(), 1.5f, 1e-4);
    AudioListener::SetPause(false);
    Frames(25);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NEAR(voice->Time(), 1.0f, 1e-4);
}

TEST_F(AudioSourceTest, PositionFollowsPlayPauseStopAndLoop) {
    auto clip = AudioClip::Silent("shagi", 2.0f);
    auto other = AudioClip::Silent("piet", 1.0f);
    AudioSource* src = NewSource(clip.get());
    // A start time set before playing: the play starts there.
    src->SetTime(1.5f);
    src->Play();
    Frames(10);
    EXPECT_NEAR(src->Time(), 1.7f, 1e-4);
    src->Pause();
    Frames(10);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_NEAR(src->Time(), 1.7f, 1e-4);
    src->UnPause();
    src->SetLoop(true);
    Frames(25);  // past the end: wraps
    EXPECT_TRUE(src->IsPlaying());
    // 1.7 s plus 25 frames is 2.2 s, and the 2 s clip wraps that to 0.2 s.
    EXPECT_NEAR(src->Time(), 0.2f, 1e-4);
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(src->Time(), 0.0f);
    src->Play();
    Frames(5);
    src->SetClip(other.get());  // a new clip stops the source
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(src->Time(), 0.0f);
    // A source on an object that is switched off stops.
    src->Play();
    src->GetGameObject()->SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioSourceTest, MixerSumsSourcesAtTheirPitchAndVolume) {
    // A: mono, 0.5 throughout. B: stereo ramp, left i / 10, right -i / 10, read at half speed.
    auto a = AudioClip::Create("a", 8, 1, 44100);
    std::vector<float> ones(8, 0.5f);
    a->SetData(ones.data(), 8, 0);
    auto b = AudioClip::Create("b", 8, 2, 44100);
    std::vector<float> ramp;
    for (int i = 0; i < 8; ++i) ramp.insert(ramp.end(), {i / 10.0f, -i / 10.0f});
    b->SetData(ramp.data(), 16, 0);
    AudioSource* sa = NewSource(a.get());
    AudioSource* sb = NewSource(b.get());
    sa->SetVolume(0.5f);
    sb->SetPitch(0.5f);
    AudioListener::SetVolume(0.8f);
    AudioSource* muted = NewSource(a.get());
    muted->SetMute(true);
    sa->Play();
    sb->Play();
    muted->Play();
    AudioSystem::SetDeviceDriven(true);
    AudioSystem::Step(0);  // hand the listener volume over

    AudioMixer& mixer = AudioSystem::Mixer();
    ASSERT_EQ(mixer.Channels(), 2);
    ASSERT_EQ(mixer.SampleRate(), 44100);
    // The -9 fill shows up if Mix() adds to the buffer or leaves a sample unwritten.
    std::vector<float> out(8, -9.0f);
    mixer.Mix(out.data(), 4);
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        // At pitch 0.5, output frame f reads B at position f / 2, between two samples when f is
        // odd, so the ramp is interpolated. For f = 3, left is 0.2 + 0.15 * 0.8 = 0.32 and right
        // is 0.08; A gives 0.5 * 0.5 * 0.8 = 0.2 and the muted source nothing.
        const float b_left = f * 0.5f / 10.0f;
        EXPECT_NEAR(out[f * 2], 0.5f * 0.4f + b_left * 0.8f, 1e-6);
        EXPECT_NEAR(out[f * 2 + 1], 0.5f * 0.4f - b_left * 0.8f, 1e-6);
    }
    // The device moved the sources on; the frame reads it back. A at its end has stopped.
    mixer.Mix(out.data(), 4);
    AudioSystem::Step(0);
    // After 8 output frames A has used up its 8 samples, while B at half speed is at 4 of 8.
    EXPECT_FALSE(sa->IsPlaying());
    EXPECT_TRUE(sb->IsPlaying());
    EXPECT_EQ(sb->TimeSamples(), 4);
    AudioSystem::SetDeviceDriven(false);
}

}  // namespace
}  // namespace engine
