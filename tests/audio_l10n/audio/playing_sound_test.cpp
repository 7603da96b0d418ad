/*
 * Checks the handle that callers keep for a sound: how it compares, what it changes while the
 * sound runs and what is left of it afterwards. Handles are copied freely and their wrapper is
 * reused, so a stale one must not reach the sound that now plays on the same source.
 */
#include "audio/playing_sound.h"

#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"

namespace QLM {
namespace {

class PlayingSoundTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        SharedClips({"2.0 a", "1.0 c"});
        StartLocalization();
    }
};

TEST_F(PlayingSoundTest, EmptyHandlesAreEqualAndWorthATenth) {
    PlayingSound none;
    EXPECT_TRUE(none == PlayingSound::Empty);
    // Two empty handles are equal by the operator but not by Equals, so the two are not
    // interchangeable.
    EXPECT_FALSE(none.Equals(PlayingSound::Empty));
    EXPECT_FLOAT_EQ(PlayingSound::Empty, 0.1f);
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Loops(), 0);
    EXPECT_EQ(none.GetHashCode(), PlayingSound::Empty.GetHashCode());
}

TEST_F(PlayingSoundTest, EveryHandleOfASoundEmptiesWhenItStopsEvenWhenItsSourceIsReused) {
    PlayingSound sound = AudioController::PlaySound("c");
    PlayingSound copy = sound;
    // The lookup ignores case: "C" finds the clip c.
    PlayingSound found = Group(StreamGroup::FX)->GetPlaying("C");
    EXPECT_TRUE(sound == found && sound.Equals(found));
    EXPECT_EQ(sound.GetHashCode(), found.GetHashCode());
    EXPECT_FLOAT_EQ(copy, 1.0f);

    found.Stop();

    EXPECT_FALSE(sound.IsPlaying() || copy.IsPlaying());
    EXPECT_FLOAT_EQ(sound, 0.1f);
    PlayingSound next = AudioController::PlaySound("a");  // the same source again
    EXPECT_EQ(next.stream(), Group(StreamGroup::FX)->Elements().front().get());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound == next);
    // The setters can still be chained on an ended handle. The checks below show that neither the
    // volume nor the stop reached the new sound on this source.
    sound.Volume(0.2f).Stop();  // reaches nothing
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(StreamOf(next)->volume_self(), 1);
}

class PlayingSoundDebugTest : public PlayingSoundTest {
protected:
    PlayingSoundDebugTest() { settings_ = R"({"audio_controller_debug": true})"; }
};

TEST_F(PlayingSoundDebugTest, UsingAHandleAfterTheEndSaysSoWithTheDebugLog) {
    PlayingSound sound = AudioController::PlaySound("c");
    sound.Stop();
    log.Clear();
    EXPECT_FLOAT_EQ(sound, 0.1f);
    EXPECT_TRUE(log.Contains("Audio ► Can not access the stream because it is already completed!"));
    log.Clear();
    // The shared empty handle never had a sound, so it is refused without the message that an
    // ended one logs.
    EXPECT_FALSE(PlayingSound::Empty.CheckAllow());
    EXPECT_TRUE(log.entries.empty());
    sound.Dispose();
    EXPECT_FALSE(sound.CheckAllow());
}

TEST_F(PlayingSoundTest, ListenersAddedAfterTheEndRunOnTheNextFrame) {
    PlayingSound sound = AudioController::PlaySound("c");
    sound.Stop();
    std::vector<std::string> calls;
    // Late listeners are not called at once but on the next frame. Here they run in the order they
    // were added, while a sound that ends by itself calls OnStop first.
    sound.OnComplete([&] { calls.push_back("complete"); }).OnStop([&] { calls.push_back("stop"); });
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "stop"}));
}

TEST_F(PlayingSoundTest, TheHandleChangesTheRunningSound) {
    PlayingSound sound = AudioController::PlaySound("a");
    // A negative volume gives full volume, as the check for 1 below shows.
    sound.Volume(-1).Pitch(0.5f).MixerGroup("FX mix").Loop(true);
    AudioStream* s = StreamOf(sound);
    EXPECT_FLOAT_EQ(s->volume_self(), 1);
    EXPECT_FLOAT_EQ(SourceOf(sound)->Pitch(), 0.5f);
    EXPECT_EQ(SourceOf(sound)->OutputAudioMixerGroup(), "FX mix");
    EXPECT_EQ(sound.Loops(), -1);
    // At pitch 0.5 the 2 s clip lasts 4 s, so after 5 s only the loop can have kept it playing.
    Seconds(5);
    EXPECT_TRUE(sound.IsPlaying());
}

}  // namespace
}  // namespace QLM
