/*
 * Tests the builder for sound requests. Play turns names or clips into an AudioHandler with a clip
 * list and the pauses between them, chained setters adjust it, and Start hands it to a group and
 * returns a PlayingSound handle. Before the start a setter only changes the handler; afterwards
 * volume, pitch, mixer group and looping reach the live sound, and the remaining settings are
 * refused with an error. Other tests cover missing names, completions, and when a running sound is
 * reused instead of started a second time.
 */
#include "audio/audio_handler.h"

#include <gtest/gtest.h>

#include "audio/audio_sequence_stream.h"
#include "audio_l10n/audio_fixture.h"

namespace QLM {
namespace {

class AudioRequestTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        SharedClips({"2.0 a", "3.0 b", "1.0 c", "48.0 Loop 22 song"});
        StartLocalization();
    }
    static std::vector<std::string> ClipNames(const AudioHandler& h) {
        std::vector<std::string> names;
        // A null clip becomes "?", so a bad list fails the comparison readably instead of crashing
        // the test.
        for (const auto& c : h.audio_clips) names.push_back(c ? c->Name() : "?");
        return names;
    }
};

// The intervals line up with the clips found: entry i is the pause before clip i, and one extra
// entry is the pause after the last clip.
struct NamesCase {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::string> clips;
    std::vector<float> intervals;
};
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class AudioNamesTest : public AudioRequestTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(AudioNamesTest, PausesGoBeforeTheNextClipFound) {
    const NamesCase& c = GetParam();
    AudioHandler h = AudioControllerBase::Play(c.names);
    EXPECT_EQ(ClipNames(h), c.clips);
    EXPECT_EQ(h.intervals, c.intervals);
}

// Names that begin with "||" are pauses in seconds. In the second case a has no pause before it, b
// has 0.5 and 1 remains after the end, giving {0, 0.5, 1}. Without a pause name the single clip
// leaves the list empty, while an unreadable pause adds 0, and the two clips still get an entry
// each.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioNamesTest,
    ::testing::Values(NamesCase{"OneName", {"a"}, {"a"}, {}},
                      NamesCase{"PausesBetweenAndAfter", {"a", "||0.5", "b", "||1"}, {"a", "b"}, {0, 0.5f, 1}},
                      NamesCase{"APauseFirst", {"||1", "a"}, {"a"}, {1}},
                      NamesCase{"PausesAddUp", {"a", "||0.25", "||0.5", "b"}, {"a", "b"}, {0, 0.75f}},
                      NamesCase{"AnUnreadablePauseIsIgnored", {"a", "||soon", "b"}, {"a", "b"}, {0, 0}},
                      NamesCase{"APauseWithTrailingTextIsIgnored", {"a", "||1.5s", "b"}, {"a", "b"}, {0, 0}},
                      // A pause before a missing clip carries over to the next clip found.
                      NamesCase{"APauseBeforeAMissingClip", {"a", "||1.5", "missing", "b"}, {"a", "b"}, {0, 1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioRequestTest, MissingNamesAreReported) {
    EXPECT_TRUE(AudioControllerBase::Play(std::vector<std::string>{}).audio_clips.empty());
    EXPECT_EQ(Errors("Audio ► ArgumentNull - Audio clip names can not be empty!"), 1);
    EXPECT_TRUE(AudioControllerBase::Play(std::vector<engine::AudioClip*>{}).audio_clips.empty());
    EXPECT_EQ(Errors("Audio ► ArgumentNull - AudioClips can not be empty!"), 1);
    log.Clear();

    // Each missing name is reported on its own and the queue once as a whole. The pause is no
    // sound, so it gets no error, but it counts in the length of 3 and appears in the listing.
    AudioControllerBase::Play(std::vector<std::string>{"x", "||1", "y"});

    EXPECT_EQ(Errors("LocalizationManager: Sound [x] not found!"), 1);
    EXPECT_EQ(Errors("LocalizationManager: Sound [y] not found!"), 1);
    EXPECT_EQ(Errors("Audio ► No sound was found for a queue! Sound Names: Length = 3\n0:\tx\n1:\t||1\n2:\ty\n"), 1);
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST_F(AudioRequestTest, ASoundFoundInNoFolderIsReportedOnceAndLeavesATenth) {
    PlayingSound sound = AudioController::PlaySound("nowhere", StreamGroup::VOICE);
    EXPECT_FLOAT_EQ(sound, 0.1f);
    // A single name gives only the lookup error, without the queue message that a list of names
    // adds.
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(Errors("LocalizationManager: Sound [nowhere] not found!"), 1);
}

TEST_F(AudioRequestTest, TheLastLoopSettingBeforeTheStartDecides) {
    AudioHandler h = AudioControllerBase::Play(std::vector<std::string>{"c"});
    h.Loop(true).Loop(false);
    EXPECT_EQ(h.repeats, 0);
    PlayingSound sound = h.Start();
    EXPECT_FALSE(sound.IsSequence());

    AudioHandler looping = AudioControllerBase::Play(std::vector<std::string>{"a"});
    PlayingSound loop = looping.Loop(true).Start();
    EXPECT_FALSE(loop.IsSequence());  // one clip looping is a single play
    EXPECT_EQ(loop.Loops(), -1);
    // After 3 s the 2 s clip is 1 s into its second pass. Ending the loop lets that pass finish,
    // so 1 s should remain.
    Seconds(3);
    EXPECT_TRUE(loop.IsPlaying());
    // After the start the setting reaches the sound: it ends at the end of its pass.
    looping.Loop(false);
    EXPECT_EQ(loop.Loops(), 0);
    float took = StepUntil([&] { return !loop.IsPlaying(); }, 3);
    EXPECT_NEAR(took, 1.0f, 0.05f);
}

TEST_F(AudioRequestTest, AnEmptyRequestCallsItsCompletionOnTheNextFrame) {
    int done = 0;
    AudioHandler h;
    // With no clips there is nothing to play, yet the completion still comes, so a caller waiting
    // for it is not left hanging. It is put off to the next frame and never runs inside Start.
    PlayingSound sound = h.OnComplete([&] { ++done; }).Start();
    EXPECT_TRUE(sound == PlayingSound::Empty);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(AudioRequestTest, StartOnlySettingsAreRefusedAfterTheStartAndTheOthersReachTheSound) {
    AudioHandler h = AudioControllerBase::Play(std::vector<std::string>{"a"});
    PlayingSound sound = h.Start();
    log.Clear();

    // Each refused value differs from the current one, so a setter that slipped through would show
    // in the checks below. The refused calls still return the handler, and the chain goes on.
    h.Group(1).AllowDuplicate(false).IgnorePause(true).Intervals({1}).AddIntervals({1}).StartTime(1);
    h.Volume(0.5f).Pitch(2).MixerGroup("Voices");

    for (const char* name : {"Group", "AllowDuplicate", "Ignore Pause", "StartTime"})
        EXPECT_EQ(Errors(std::string("Audio ► Can't be changed ") + name + " after start"), 1) << name;
    // Intervals and AddIntervals share one message, which is why it is counted twice.
    EXPECT_EQ(Errors("Audio ► Can't be changed Intervals after start"), 2);
    EXPECT_EQ(h.stream_group_id, 0);
    EXPECT_TRUE(h.duplicates_allowed);
    EXPECT_FALSE(SourceOf(sound)->IgnoreListenerPause());
    EXPECT_FLOAT_EQ(StreamOf(sound)->volume_self(), 0.5f);
    EXPECT_FLOAT_EQ(StreamOf(sound)->pitch_self(), 2);
    EXPECT_EQ(SourceOf(sound)->OutputAudioMixerGroup(), "Voices");
}

TEST_F(AudioRequestTest, SettersBeforeTheStart) {
    AudioHandler h = AudioControllerBase::Play(std::vector<std::string>{"a", "b"});
    // A negative volume is not taken and leaves the 1 in place. The third interval has no clip to
    // go with and is dropped.
    h.Volume(-3).AddIntervals({1, 2, 3});
    EXPECT_FLOAT_EQ(h.volume, 1);
    EXPECT_EQ(h.intervals, (std::vector<float>{1, 2}));  // over the common length
    // Intervals replaces the list, here with nothing. Adding to an empty list takes the values as
    // they are, and adding an empty list changes nothing.
    h.Intervals({}).AddIntervals({0.5f});
    EXPECT_EQ(h.intervals, std::vector<float>{0.5f});
    h.AddIntervals({});
    EXPECT_EQ(h.intervals, std::vector<float>{0.5f});
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(AudioRequestTest, MusicPlayedTwiceIsOneSoundThatTakesTheSecondSettings) {
    PlayingSound first = AudioControllerBase::PlayMusic("Loop 22 song", 0.32f);
    Seconds(1);
    // The name matches without regard to case, so the running music is reused. It takes the new
    // volume and stops looping, and 48 - 1 = 47 s left shows that it was not restarted.
    PlayingSound second = AudioControllerBase::PlayMusic("loop 22 song", 0.5f, false);

    EXPECT_TRUE(first == second);
    EXPECT_EQ(Group(StreamGroup::MUSIC)->Elements().size(), 1u);
    EXPECT_NEAR(first, 47.0f, 0.05f);  // not restarted
    EXPECT_FLOAT_EQ(StreamOf(second)->volume_self(), 0.5f);
    EXPECT_EQ(second.Loops(), 0);
}

TEST_F(AudioRequestTest, APlaySoundIntoTheSoloMusicGroupReplacesTheMusic) {
    PlayingSound music = AudioControllerBase::PlayMusic("Loop 22 song");
    // Unlike PlayMusic, PlaySound starts a new sound for a name that is already playing. The solo
    // group holds one sound at a time, so the old music has to stop.
    PlayingSound again = AudioController::PlaySound("Loop 22 song", StreamGroup::MUSIC);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_FALSE(music == again);
}

// Leaves isSoloGroup out of the third record, so the music group can hold several sounds at once.
// The settings are assigned in the constructor because it runs before SetUp, which already uses
// the audio system.
class AudioRequestWithoutSoloTest : public AudioRequestTest {
protected:
    AudioRequestWithoutSoloTest() { settings_ = R"({"audio_groups": [{}, {}, {"isMusicLike": true}]})"; }
};

TEST_F(AudioRequestWithoutSoloTest, DuplicatesAllowedStartASecondSourceInAGroupThatIsNotSolo) {
    PlayingSound one = AudioController::PlaySound("a", StreamGroup::MUSIC);
    PlayingSound two = AudioController::PlaySound("a", StreamGroup::MUSIC);
    EXPECT_TRUE(one.IsPlaying() && two.IsPlaying());
    EXPECT_NE(StreamOf(one), StreamOf(two));
}

TEST_F(AudioRequestTest, AReusedSoundKeepsItsCompletionAndGetsTheNewOne) {
    std::vector<int> calls;
    AudioControllerBase::Play(std::vector<std::string>{"c"}).OnComplete([&] { calls.push_back(1); }).Start();
    // The first c is still playing, so with duplicates refused this request joins it and adds its
    // completion behind the first one. Both run when the clip ends after 1 s, in the order they
    // were added.
    PlayingSound reused = AudioControllerBase::Play(std::vector<std::string>{"c"})
                              .AllowDuplicate(false)
                              .OnComplete([&] { calls.push_back(2); })
                              .Start();
    Seconds(1.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(reused.IsPlaying());
}

TEST_F(AudioRequestTest, TheGroupTypedFormsPlayInTheirGroup) {
    PlayingSound clip = AudioController::PlaySound(LocalizationManager::GetSound("a"), StreamGroup::VOICE, 0.5f);
    EXPECT_EQ(StreamOf(clip)->container(), Group(StreamGroup::VOICE));
    PlayingSound clips =
        AudioController::PlaySound({LocalizationManager::GetSound("c"), LocalizationManager::GetSound("a")},
                                   StreamGroup::FX, std::vector<float>{0, 1});
    EXPECT_TRUE(clips.IsSequence());
    // The base of 0.1 s, no pause, c for 1 s, a pause of 1 s and a for 2 s make 4.1 s, plus two
    // frames.
    EXPECT_NEAR(clips, 0.1f + 1 + 1 + 2 + 2 * engine::Time::DeltaTime(), 1e-3f);
    // A pause before every clip.
    PlayingSound names = AudioController::PlaySound(std::vector<std::string>{"c", "c"}, StreamGroup::FX, 0.5f);
    // A single number is used as the pause before each clip, the first included: 0.1 + 0.5 + 1 +
    // 0.5 + 1 = 3.1 s, plus two frames.
    EXPECT_NEAR(names, 0.1f + 0.5f + 1 + 0.5f + 1 + 2 * engine::Time::DeltaTime(), 1e-3f);
}

}  // namespace
}  // namespace QLM
