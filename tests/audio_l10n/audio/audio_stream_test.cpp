/*
 * Drives single sounds and sequences from start to end against simulated frames. A test starts a
 * sound by clip name, moves time on with Seconds or Frames, then reads three layers: the
 * PlayingSound handle, the AudioStream wrapper behind it and the engine source inside the wrapper.
 * Used as a float, the handle gives the seconds left. Wrappers belong to a group's pool and are
 * reused once idle, so several tests check that loops, fades and listeners of one sound do not
 * reach the next sound on the same source.
 */
#include "audio/audio_stream.h"

#include <gtest/gtest.h>

#include "audio/audio_sequence_stream.h"
#include "audio_l10n/audio_fixture.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace QLM {
namespace {

using testing::kFrame;

// Each clip string is a length in seconds and then a name, so "2.0 a" is a two-second clip called
// a. The tests' waiting times follow from these four lengths. Derived fixtures fill settings_ in
// their constructors because GoogleTest runs the constructor before SetUp, so the settings are in
// place when this runs.
class AudioStreamTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        SharedClips({"2.0 a", "3.0 b", "1.0 c", "4.0 d"});
        StartLocalization();
    }
    static PlayingSound Play(const std::string& name, StreamGroup group = StreamGroup::FX) {
        return AudioController::PlaySound(name, group);
    }
};

class AudioDebugStreamTest : public AudioStreamTest {
protected:
    AudioDebugStreamTest() { settings_ = R"({"audio_controller_debug": true})"; }
};

class AudioSoloStreamTest : public AudioStreamTest {
protected:
    AudioSoloStreamTest() { settings_ = R"({"audio_groups": [{"isSoloGroup": true}]})"; }
};

TEST_F(AudioDebugStreamTest, OverlappingSoundsTakeTwoSourcesAndAThirdReusesTheFirstIdleOne) {
    PlayingSound first = Play("c");
    PlayingSound second = Play("a");
    // The wrappers are fetched while both sounds still play, because a handle goes empty when its
    // sound ends.
    AudioStream* one = StreamOf(first);
    AudioStream* two = StreamOf(second);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->src()->GetGameObject(), Group(StreamGroup::FX)->SourceParent());
    EXPECT_EQ(log.Count(engine::LogType::Log), 4);  // two sources made, two plays
    EXPECT_TRUE(log.Contains("Audio ► Creating new stream on group FX"));

    // 2.1 s outlasts both c (1 s) and a (2 s), so both sources are idle and the next sound could
    // use either. It must take the first and leave the pool at two.
    Seconds(2.1f);
    ASSERT_FALSE(first.IsPlaying() || second.IsPlaying());
    PlayingSound third = Play("b");
    EXPECT_EQ(StreamOf(third), one);
    EXPECT_EQ(Group(StreamGroup::FX)->Elements().size(), 2u);
}

TEST_F(AudioStreamTest, AStartTimeIsTakenModuloTheClipLength) {
    // 5 s into a 2 s clip wraps to 5 mod 2 = 1, so playback begins at 1 s and 2 - 1 = 1 s is left.
    PlayingSound sound = AudioControllerBase::Play(std::vector<std::string>{"a"}).StartTime(5).Start();
    EXPECT_FLOAT_EQ(SourceOf(sound)->Time(), 1.0f);
    EXPECT_NEAR(sound, 1.0f, 1e-4f);
}

// The time a sound has left at its own pitch.
struct TimeLeftCase {
    const char* name;
    const char* clip;
    float pitch;
    float after;  // seconds played
    float left;
};
// GoogleTest finds this overload by argument lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const TimeLeftCase& c, std::ostream* os) { *os << c.name; }

class AudioTimeLeftTest : public AudioStreamTest, public ::testing::WithParamInterface<TimeLeftCase> {};

// The expected value is (length - played * pitch) / pitch. For d at pitch 2 after one second that
// is (4 - 2) / 2 = 1, and for a at pitch 0.5 it is (2 - 0.5) / 0.5 = 3.
TEST_P(AudioTimeLeftTest, IsTheRestOfTheClipDividedByThePitch) {
    const TimeLeftCase& c = GetParam();
    PlayingSound sound = AudioControllerBase::Play(std::vector<std::string>{c.clip}).Pitch(c.pitch).Start();
    Seconds(c.after);
    EXPECT_NEAR(sound, c.left, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioTimeLeftTest,
                         ::testing::Values(TimeLeftCase{"FourSecondsAtPitchOneAfterOne", "d", 1, 1, 3},
                                           TimeLeftCase{"ThreeSecondsAtOneAndAHalfJustStarted", "b", 1.5f, 0, 2},
                                           TimeLeftCase{"FourSecondsAtPitchTwoAfterOne", "d", 2, 1, 1},
                                           TimeLeftCase{"TwoSecondsAtHalfAfterOne", "a", 0.5f, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioStreamTest, AnIdleWrapperHasATenthLeftAndASequenceItsFullLengthWhereverItIs) {
    PlayingSound single = Play("c");
    AudioStream* wrapper = StreamOf(single);
    // An entry of the form "||1" is a pause of that many seconds between clips, not a clip name.
    PlayingSound sequence = AudioController::PlaySound(std::vector<std::string>{"a", "||1", "c"});
    float full = sequence;
    EXPECT_NEAR(full, 0.1f + 2 + 1 + 1 + 2 * engine::Time::DeltaTime(), 1e-3f);
    // By 2.5 s the single c has ended, while the sequence is in its pause (from 2 s to 3 s). The
    // sequence still reports its full length because that figure does not count down.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(sequence, full);
    EXPECT_FLOAT_EQ(wrapper->GetTimeLeft(), 0.1f);
    EXPECT_FLOAT_EQ(single, 0.1f);
}

TEST_F(AudioStreamTest, ASequenceWithAPauseAndTwoPassesCompletesOnce) {
    int completed = 0;
    PlayingSound sound =
        AudioControllerBase::Play(std::vector<std::string>{"a", "||1.5", "b"}).OnComplete([&] { ++completed; }).Start();
    // Unlike a single play, a running sequence accepts a new number of passes. Loops() then gives
    // the passes left including the current one: 2 now, 1 during the second pass.
    sound.Loops(2);
    engine::AudioSource* src = SourceOf(sound);
    ASSERT_TRUE(sound.IsSequence());
    EXPECT_EQ(sound.Loops(), 2);

    // Pass one: a (2 s), a pause of 1.5 s, b (3 s); pass two the same.
    auto at = [&](float t, const char* clip, bool playing) {
        // The time is a step on from the previous check, not a point on the timeline. A failed
        // ASSERT below leaves only this lambda, so the later checks still run.
        Seconds(t);
        SCOPED_TRACE(clip);
        ASSERT_NE(src->Clip(), nullptr);
        EXPECT_EQ(src->Clip()->Name(), clip);
        EXPECT_EQ(src->IsPlaying(), playing);
    };
    at(1.0f, "a", true);
    // During the pause the source keeps clip a but is not playing, so the clip name alone does not
    // tell a pause from playback.
    at(1.5f, "a", false);  // 2.5 s: the pause
    at(1.5f, "b", true);   // 4.0 s
    // One pass takes 2 + 1.5 + 3 = 6.5 s, so 7.0 s is half a second into the second a, and 11.0 s
    // is 4.5 s into the pass, inside b.
    at(3.0f, "a", true);   // 7.0 s: the second pass
    EXPECT_EQ(sound.Loops(), 1);
    at(4.0f, "b", true);  // 11.0 s
    EXPECT_EQ(completed, 0);
    Seconds(2.2f);  // 13 s and the frames each step of the sequence takes
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sound.IsPlaying());
    // Ten more seconds would be enough for another whole pass, so a third pass or a second
    // completion would show here.
    Seconds(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(AudioStreamTest, RepetitionsCannotBeAddedToARunningSinglePlay) {
    PlayingSound sound = Play("a");
    // The request is refused with an error and changes nothing: the source does not loop, Loops()
    // stays 0 and the clip ends after its 2 s.
    sound.Loops(3);
    EXPECT_EQ(
        Errors("Set repetitions not supported for started single play. Try set number of repetitions before Start "
               "playback."),
        1);
    EXPECT_FALSE(SourceOf(sound)->Loop());
    EXPECT_EQ(sound.Loops(), 0);
    Seconds(2.1f);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioStreamTest, AFadeOutOfALoopingSoundTakesItsWholeDuration) {
    // The last argument makes the 1 s clip loop. Without it the clip would end before the 2 s fade
    // does.
    PlayingSound sound = AudioController::PlaySound("c", StreamGroup::FX, 1, true);
    StreamOf(sound)->Stop(2);
    Seconds(1);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_NEAR(StreamOf(sound)->volume_self(), 0.5f, 0.03f);
    // One second of the fade has already been stepped above, so it is added to what StepUntil
    // measures.
    float took = 1 + StepUntil([&] { return !sound.IsPlaying(); }, 2);
    EXPECT_NEAR(took, 2.0f, 3 * kFrame);
}

TEST_F(AudioStreamTest, AFadeOutNeverOutlastsTheSound) {
    PlayingSound sound = Play("c");
    Seconds(0.6f);
    // After 0.6 s of a 1 s clip only 0.4 s is left, so the 2 s fade has to finish within that,
    // give or take two frames.
    StreamOf(sound)->Stop(2);
    float took = StepUntil([&] { return !sound.IsPlaying(); }, 3);
    EXPECT_LE(took, 0.4f + 2 * kFrame);
}

TEST_F(AudioStreamTest, ALaterFadeReplacesTheFirst) {
    PlayingSound sound = AudioController::PlaySound("c", StreamGroup::FX, 1, true);
    AudioStream* stream = StreamOf(sound);
    // This fade would reach silence after 4 s. The last check comes 1 + 1.1 + 3 = 5.1 s after it
    // began, so a fade that was still running underneath would have pulled the volume down by
    // then.
    stream->SetSmoothVolume(4, 0, {});
    Seconds(1);
    stream->SetSmoothVolume(1, 1, {});
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(stream->volume_self(), 1);
    Seconds(3);
    EXPECT_FLOAT_EQ(stream->volume_self(), 1);
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(AudioStreamTest, AFadeLeftOnAnIdleSourceDoesNotStopTheNextSoundOnIt) {
    PlayingSound before = AudioController::PlaySound("c", StreamGroup::FX, 1, true);
    AudioStream* stream = StreamOf(before);
    before.Stop();
    EXPECT_FALSE(stream->src()->Loop());  // an idle source keeps no loop flag
    // A group stop with a fade also fades the idle source.
    Group(StreamGroup::FX)->StopSounds(0.5f);

    PlayingSound next = Play("a");
    ASSERT_EQ(StreamOf(next), stream);
    // One second is longer than the 0.5 s fade left on the source and shorter than the 2 s clip,
    // so a leftover fade would have silenced or stopped the sound by now.
    Seconds(1);

    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(stream->volume_self(), 1);
}

TEST_F(AudioSoloStreamTest, ASoloGroupStopsTheOthersExceptSoundsWithCompletionListeners) {
    PlayingSound plain = Play("a");
    PlayingSound listened = Play("b");
    // Even an empty completion action counts as a listener and keeps the sound from being stopped
    // by the solo start.
    listened.OnComplete([] {});
    log.Clear();

    PlayingSound third = Play("d");

    // No frame has been stepped since the start, so this sound was ended by the solo start and not
    // by reaching its own end.
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(listened.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_EQ(
        Errors("Audio ► [FX] Sound b cannot be stopped due to SOLO playback, as it has listeners for OnComplete."), 1);
}

TEST_F(AudioStreamTest, OnStopListenersRunBeforeTheCompletionActions) {
    std::vector<std::string> calls;
    PlayingSound sound = Play("c");
    // OnComplete is registered first on purpose of the check: the order of the calls comes from
    // the kind of listener, not from the order of registration.
    sound.OnComplete([&] { calls.push_back("complete"); }).OnStop([&] { calls.push_back("stop"); });
    Seconds(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "complete"}));

    // A stop on request tells OnStop only.
    calls.clear();
    PlayingSound other = Play("a");
    other.OnComplete([&] { calls.push_back("complete"); }).OnStop([&] { calls.push_back("stop"); });
    other.Stop();
    // The wait goes past the 2 s of a, so a completion that was still pending after the stop would
    // have shown up.
    Seconds(2.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"stop"});
}

class Listener : public engine::Behaviour {
public:
    void Heard() { ++heard; }
    int heard = 0;
};

TEST_F(AudioStreamTest, CallbacksBoundToADestroyedObjectAreNotCalled) {
    engine::GameObject* go = engine::GameObject::Create("Listener");
    Listener* listener = go->AddComponent<Listener>();
    PlayingSound sound = Play("c");
    // Both ways of tying a callback to an object are covered: a member function pointer and a
    // lambda bound to its owner. The lambda uses the raw pointer, so it must not run once the
    // owner is gone.
    sound.OnComplete(engine::Action<>(listener, &Listener::Heard)).OnStop(engine::Action<>::Bound(listener, [listener] {
        ++listener->heard;
    }));
    engine::Object::Destroy(go);
    Frames(1);

    Seconds(1.1f);

    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(AudioStreamTest, AnExceptionInACompletionActionIsLogged) {
    PlayingSound sound = Play("c");
    int later = 0;
    // The second action shows that an exception in one does not keep the following ones from
    // running.
    sound.OnComplete([] { throw std::runtime_error("oops"); }).OnComplete([&] { ++later; });
    Seconds(1.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Audio On Complete runtime_error - oops"));
    EXPECT_EQ(later, 1);
}

TEST_F(AudioStreamTest, ASourceDestroyedUnderItsWrapper) {
    PlayingSound sound = Play("c");
    // The test holds its own shared pointer, so the wrapper outlives its removal from the pool and
    // can still be examined.
    std::shared_ptr<AudioStream> stream = Group(StreamGroup::FX)->Elements().front();
    engine::Object::Destroy(stream->src());
    Frames(2);  // gone at the end of the first frame; the wait sees it on the next

    EXPECT_FALSE(sound.IsPlaying());  // the end monitor's wait ended and the wrapper was reset
    EXPECT_FALSE(static_cast<bool>(*stream));
    EXPECT_TRUE(Group(StreamGroup::FX)->Elements().empty());  // it left the pool
    AudioHandler request = AudioControllerBase::Play(std::vector<std::string>{"a"});
    EXPECT_TRUE(stream->Play(request, true) == PlayingSound::Empty);
    EXPECT_EQ(Errors("Play is called on null AudioSource"), 1);
    // The pool makes a new source for the next sound.
    EXPECT_TRUE(Play("a").IsPlaying());
}

TEST_F(AudioStreamTest, ACallersOwnSourceJoinsTheGroupWhileItPlays) {
    engine::GameObject* go = engine::GameObject::Create("Speaker");
    auto* own = go->AddComponent<engine::AudioSource>();
    int done = 0;
    // This overload plays on the caller's source and returns the seconds left instead of a handle.
    float left = AudioController::PlaySound("c", own, StreamGroup::VOICE, 1, false, 1, [&] { ++done; });
    EXPECT_FLOAT_EQ(left, 1.0f);
    EXPECT_EQ(own->Clip()->Name(), "c");
    ASSERT_EQ(Group(StreamGroup::VOICE)->Elements().size(), 1u);
    EXPECT_EQ(Group(StreamGroup::VOICE)->Elements().front()->src(), own);

    Seconds(1.1f);

    EXPECT_EQ(done, 1);
    // The group's own sources stay in the pool when idle, but a caller's source leaves it as soon
    // as its sound ends.
    EXPECT_TRUE(Group(StreamGroup::VOICE)->Elements().empty());
}

}  // namespace
}  // namespace QLM
