/*
 * Exercises the static audio front end to end: what it reads from the preferences at the start,
 * how master and group volumes and mutes spread to sources, and how sounds are stopped or queried
 * by name. The fixture records the values sent through the static ads event, and the tests compare
 * the whole list, so the value sent by the start itself comes first. The engine starts on first
 * use, which is why stored values and settings are put in place before a test asks for a group.
 * Time passes only through Frames and Seconds, and the expected times left follow from the clip
 * lengths given in SetUp.
 */
#include "audio/audio_controller_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/audio_handler_extensions.h"
#include "audio/common.h"
#include "audio_l10n/audio_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"

namespace QLM {
namespace {

class AudioFrontTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        SharedClips({"2.0 a", "3.0 b", "1.0 c", "48.0 Loop 22 song"});
        // Subscribed before a test touches the groups, so that the flag sent during the start is
        // recorded as the first entry.
        AudioControllerBase::OnAdsMuteSounds += record_ads_;
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler captures this. Left
        // subscribed, it would write into a destroyed vector during the next test.
        AudioControllerBase::OnAdsMuteSounds -= record_ads_;
        AudioTest::TearDown();
    }
    std::vector<bool> ads;

private:
    // Held as one object so that TearDown removes the same handler that SetUp added.
    engine::Action<bool> record_ads_{[this](bool mute) { ads.push_back(mute); }};
};

TEST_F(AudioFrontTest, AFreshInstallHasFullVolumesNoMuteAndTheAdsSoundsOn) {
    // The first call into the front starts the engine, with nothing stored yet. The ads entry
    // checked at the end comes from this start.
    auto groups = AudioControllerBase::GetGroups();

    ASSERT_EQ(groups.size(), 3u);
    const char* names[] = {"FX", "VOICE", "MUSIC"};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->Name(), names[i]);
        EXPECT_FLOAT_EQ(groups[i]->Volume(), 1);
        EXPECT_FALSE(groups[i]->IsMuted());
        // Each group has a scene object that carries its name in brackets, such as "[FX]
        // AudioSources".
        EXPECT_NE(engine::GameObject::Find(std::string("[") + names[i] + "] AudioSources"), nullptr);
    }
    EXPECT_TRUE(groups[2]->IsMusicLike() && groups[2]->Solo());
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_FALSE(AudioControllerBase::IsMuted());
    // The start reports the flag once even though nothing changed: a full volume gives a single
    // false.
    EXPECT_EQ(ads, std::vector<bool>{false});
    EXPECT_TRUE(log.entries.empty());
}

// One stored preference and the state the start should derive from it. The value is a float for
// both kinds and is cut to an int when is_float is false; group is the index whose volume and mute
// are compared.
struct StoredCase {
    const char* name;
    const char* key;
    bool is_float;
    float value;
    int group;  // the group to look at
    float group_volume;
    bool group_muted;
    float master;
    bool ads_mute;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class AudioStoredValuesTest : public AudioFrontTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(AudioStoredValuesTest, TheStartReadsWhatWasStored) {
    const StoredCase& c = GetParam();
    // Mutes are stored as ints and volumes as floats. The write has to come before the GetGroup
    // below, because that call starts the engine, and the start is when the stored values are
    // read.
    if (c.is_float)
        engine::Prefs::SetFloat(c.key, c.value);
    else
        engine::Prefs::SetInt(c.key, static_cast<int>(c.value));

    AudioStreamContainer* g = AudioControllerBase::GetGroup(c.group);

    EXPECT_FLOAT_EQ(g->Volume(), c.group_volume);
    EXPECT_EQ(g->IsMuted(), c.group_muted);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.master);
    EXPECT_EQ(ads, std::vector<bool>{c.ads_mute});
}

// A group's key is a prefix followed by the group's name, as in "qlmgroupmuted" + "FX". A muted
// group keeps its volume of 1, since mute and volume are separate values. In the last case the
// master of 0.005 goes to the listener and leaves the group volume at 1, and being almost silent
// it makes the start send true to the ads.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioStoredValuesTest,
    ::testing::Values(StoredCase{"FxMuted", "qlmgroupmutedFX", false, 1, 0, 1, true, 1, false},
                      // Only 1 mutes.
                      StoredCase{"FxMuteOfTwo", "qlmgroupmutedFX", false, 2, 0, 1, false, 1, false},
                      StoredCase{"VoiceVolume", "qlmgroupvolumeVOICE", true, 0.25f, 1, 0.25f, false, 1, false},
                      StoredCase{"MusicMuted", "qlmgroupmutedMUSIC", false, 1, 2, 1, true, 1, false},
                      StoredCase{"QuietMaster", "QLMMainVolume", true, 0.005f, 0, 1, false, 0.005f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One call of SetVolume. The stored field tells whether the key exists afterwards, and ads lists
// just the values sent by the call itself.
struct MasterCase {
    const char* name;
    float volume;
    bool save;
    bool stored;
    std::vector<bool> ads;  // after the start's own write
};
void PrintTo(const MasterCase& c, std::ostream* os) { *os << c.name; }

class AudioMasterVolumeTest : public AudioFrontTest, public ::testing::WithParamInterface<MasterCase> {};

TEST_P(AudioMasterVolumeTest, SavingStoresTheVolumeSchedulesTheSaveAndSetsTheAdsFlag) {
    const MasterCase& c = GetParam();
    // Starts the engine first, so that its ads entry is already recorded and the save count taken
    // next does not include anything the start does.
    AudioControllerBase::GetGroups();
    int saves = engine::Prefs::SaveCount();

    AudioControllerBase::SetVolume(c.volume, c.save);
    // Gives the scheduled save a frame to run before the count is compared.
    Frames(1);

    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volume);
    EXPECT_EQ(engine::Prefs::HasKey(AudioControllerBase::kMainVolumePref), c.stored);
    if (c.stored) {
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioControllerBase::kMainVolumePref), c.volume);
    }
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + (c.save ? 1 : 0));
    // The start contributes one false, then the call's own values follow. Saving 0.005 therefore
    // gives {false, true}, while an unsaved change leaves {false}.
    std::vector<bool> expected{false};
    expected.insert(expected.end(), c.ads.begin(), c.ads.end());
    EXPECT_EQ(ads, expected);
}

// The threshold of 0.01 itself counts as audible: 0.005 sends true, 0.01 sends false. The last
// case goes to complete silence without saving and sends nothing, so the ads flag follows the
// saved volume and not a passing one.
INSTANTIATE_TEST_SUITE_P(Cases, AudioMasterVolumeTest,
                         ::testing::Values(MasterCase{"AlmostSilentSaved", 0.005f, true, true, {true}},
                                           MasterCase{"ThresholdSaved", 0.01f, true, true, {false}},
                                           MasterCase{"SilentNotSaved", 0, false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioFrontTest, MuteIsTheMasterVolumeAtZeroOrOne) {
    AudioControllerBase::Mute(true, true);
    EXPECT_TRUE(AudioControllerBase::IsMuted());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioControllerBase::kMainVolumePref), 0);
    // Saving is off unless asked for. The listener returns to 1, but the stored volume stays 0 and
    // no flag is sent, so the ads list still ends with the true from the saved mute.
    AudioControllerBase::Mute(false);
    EXPECT_FALSE(AudioControllerBase::IsMuted());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioControllerBase::kMainVolumePref), 0);  // not saved
    EXPECT_EQ(ads, (std::vector<bool>{false, true}));
}

TEST_F(AudioFrontTest, AGroupVolumeReachesEverySourcePlayingOrIdleAndIsSaved) {
    StartLocalization();
    PlayingSound long_one = AudioController::PlaySound("a");
    PlayingSound short_one = AudioController::PlaySound("c", StreamGroup::FX, 0.5f);
    // Both sources are kept now because the test looks at the second one again after its sound has
    // ended.
    engine::AudioSource* playing = SourceOf(long_one);
    engine::AudioSource* idle = SourceOf(short_one);
    // The group volume is still 1 and the FX multiplier is 0.8, so this is 1 × 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(idle->Volume(), 0.8f * 0.5f);  // group volume × multiplier × own volume
    // Clip c lasts 1 s and clip a 2 s, so after 1.2 s one source is idle and the other still
    // plays.
    Seconds(1.2f);
    ASSERT_FALSE(short_one.IsPlaying());
    std::vector<float> told;
    Group(StreamGroup::FX)->OnGroupVolumeChanged() += [&](float v) { told.push_back(v); };
    int saves = engine::Prefs::SaveCount();

    Group(StreamGroup::FX)->SetVolume(0.5f, true);

    // The playing sound has an own volume of 1: 0.5 × 0.8 × 1 = 0.4. The idle one comes to 0.5 ×
    // 0.8 × 0.5 = 0.2.
    EXPECT_FLOAT_EQ(playing->Volume(), 0.8f * 0.5f);
    // The idle source keeps its own volume from its last sound.
    EXPECT_FLOAT_EQ(idle->Volume(), 0.8f * 0.5f * 0.5f);
    // Subscribers get the group volume with the multiplier applied, 0.5 × 0.8 = 0.4, while the
    // preference keeps the plain 0.5. Storing the product would apply the multiplier again at the
    // next start.
    EXPECT_EQ(told, std::vector<float>{0.4f});
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("qlmgroupvolumeFX"), 0.5f);
    Frames(1);
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
    // The sound and music sides.
    AudioControllerBase::SetMusicVolume(0.2f);
    // The sounds side covers FX and VOICE together and leaves the 0.2 just given to MUSIC alone.
    AudioControllerBase::SetSoundsVolume(0.7f);
    EXPECT_FLOAT_EQ(Group(StreamGroup::MUSIC)->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Group(StreamGroup::VOICE)->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(Group(StreamGroup::FX)->Volume(), 0.7f);
}

TEST_F(AudioFrontTest, AGroupVolumeSubscriberThatThrowsIsLoggedAndTheVolumeStillChanges) {
    // The exception must not escape from SetVolume: it is caught and logged with the group's name,
    // the exception type and its message.
    Group(StreamGroup::VOICE)->OnGroupVolumeChanged() += [](float) { throw std::runtime_error("boom"); };
    Group(StreamGroup::VOICE)->SetVolume(0.3f);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Audio group VOICE runtime_error - boom"));
    EXPECT_FLOAT_EQ(Group(StreamGroup::VOICE)->Volume(), 0.3f);
}

TEST_F(AudioFrontTest, AGroupMuteReachesItsSourcesAndIsSaved) {
    StartLocalization();
    PlayingSound sound = AudioController::PlaySound("a", StreamGroup::VOICE);
    std::vector<bool> told;
    Group(StreamGroup::VOICE)->groupMuted() += [&](bool m) { told.push_back(m); };

    AudioController::MuteStreams(StreamGroup::VOICE, true, true);

    EXPECT_TRUE(SourceOf(sound)->Mute());
    EXPECT_EQ(engine::Prefs::GetInt("qlmgroupmutedVOICE"), 1);
    EXPECT_EQ(told, std::vector<bool>{true});
    // This sound starts after the mute and its source is muted as well, so the mute is a state of
    // the group and not a one-time pass over the sounds playing then.
    EXPECT_TRUE(SourceOf(AudioController::PlaySound("b", StreamGroup::VOICE))->Mute());
    // Switching the music off is a mute of the MUSIC group that is saved without asking, unlike
    // MuteStreams above, which is given a flag for it.
    AudioController::EnableMusic(false);
    EXPECT_EQ(engine::Prefs::GetInt("qlmgroupmutedMUSIC"), 1);
    EXPECT_TRUE(Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
    EXPECT_FALSE(Common::IsGroupSettingsMuted(StreamGroup::VOICE));  // the FX group's answer
}

// Every caller that names a group the settings do not define (three groups here).
class AudioUndefinedGroupTest : public AudioFrontTest,
                                public ::testing::WithParamInterface<std::pair<const char*, std::function<void()>>> {};

TEST_P(AudioUndefinedGroupTest, LogsTheGroupErrorAndDoesNothing) {
    StartLocalization();
    // Starts the engine and then empties the log, so that the single entry expected below can only
    // come from the call under test.
    AudioControllerBase::GetGroups();
    log.Clear();

    // The case also checks what its call returns where there is something to return: 0, false,
    // null or the empty handle.
    GetParam().second();

    // The settings define indices 0 to 2 and AMBIENT is index 3, hence the number in the message.
    EXPECT_EQ(Errors("Audio Groups are not initialized! out_of_range - Index 3"), 1);
    // One entry in total: after the group error the call must not go on to a second complaint, for
    // example about the clip.
    EXPECT_EQ(log.entries.size(), 1u);
    for (AudioStreamContainer* g : AudioControllerBase::GetGroups()) EXPECT_TRUE(g->Elements().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Callers, AudioUndefinedGroupTest,
    ::testing::Values(
        std::pair<const char*, std::function<void()>>{"PlaySound",
                                                      [] {
                                                          PlayingSound s =
                                                              AudioController::PlaySound("a", StreamGroup::AMBIENT);
                                                          // Read as a number, a handle gives the seconds left
                                                          // to play. The empty handle reads 0.1.
                                                          EXPECT_FLOAT_EQ(s, 0.1f);
                                                          EXPECT_TRUE(s == PlayingSound::Empty);
                                                      }},
        std::pair<const char*, std::function<void()>>{
            "StopSound", [] { EXPECT_EQ(AudioController::StopSound("a", StreamGroup::AMBIENT), 0); }},
        std::pair<const char*, std::function<void()>>{"Release",
                                                      [] { AudioController::Release(StreamGroup::AMBIENT); }},
        std::pair<const char*, std::function<void()>>{
            "IsSoundPlaying", [] { EXPECT_FALSE(AudioController::IsSoundPlaying("a", StreamGroup::AMBIENT)); }},
        std::pair<const char*, std::function<void()>>{
            "MuteStreams", [] { AudioController::MuteStreams(StreamGroup::AMBIENT, true, true); }},
        std::pair<const char*, std::function<void()>>{
            "GetGroupVolume", [] { EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::AMBIENT), 0); }},
        std::pair<const char*, std::function<void()>>{
            "SetStreamsVolume", [] { AudioController::SetStreamsVolume(StreamGroup::AMBIENT, 0.5f); }},
        std::pair<const char*, std::function<void()>>{"Common",
                                                      [] { EXPECT_FALSE(Common::IsSoloGroup(StreamGroup::AMBIENT)); }},
        std::pair<const char*, std::function<void()>>{
            "Container", [] { EXPECT_EQ(AudioHandlerExtensions::Container(StreamGroup::AMBIENT), nullptr); }}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(AudioFrontTest, FiveRecordsNameTheExtraGroupsByIndex) {
    // The first three groups have names of their own; later ones are called "Id" plus their index.
    // That name also goes into the preference key, space included, so moving a record in the
    // settings changes the key under which its volume is found.
    Settings(R"({"audio_groups": [{}, {}, {"isMusicLike": true}, {}, {"isSoloGroup": true}]})");
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::AMBIENT)->Name(), "Id 3");
    EXPECT_EQ(AudioController::GetGroup(StreamGroup::TRANSFORMATION)->Name(), "Id 4");
    EXPECT_TRUE(Common::IsSoloGroup(StreamGroup::TRANSFORMATION));
    AudioController::GetGroup(StreamGroup::AMBIENT)->SetVolume(0.5f, true);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("qlmgroupvolumeId 3"), 0.5f);
}

TEST_F(AudioFrontTest, StopByNameIgnoresCaseLooksIntoSequencesAndCountsEveryGroup) {
    DebugSettings();
    StartLocalization();
    PlayingSound fx = AudioController::PlaySound("a");
    PlayingSound voice = AudioController::PlaySound(std::vector<std::string>{"b", "a"}, StreamGroup::VOICE);
    PlayingSound other = AudioController::PlaySound("b");
    std::vector<int> counts;
    // The hook gets the name as the caller wrote it, "A" and not "a", and a reference to the
    // count, which already holds the 1 sound this group has stopped.
    Group(StreamGroup::FX)->OnStopSound() += [&](const std::string& name, int& n) {
        EXPECT_EQ(name, "A");
        counts.push_back(n);
    };
    log.Clear();

    // An empty name matches nothing; it returns 0 and logs nothing.
    EXPECT_EQ(AudioControllerBase::StopSound(""), 0);
    EXPECT_TRUE(log.entries.empty());
    // The FX sound counts once and the VOICE sequence once, because a is its second clip. The
    // whole sequence stops even though it had not reached that clip. The FX hook sees only its own
    // group's share, 1 of the 2.
    EXPECT_EQ(AudioControllerBase::StopSound("A"), 2);

    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_TRUE(log.Contains("Audio ► StopSound A with fade 0"));
}

TEST_F(AudioFrontTest, IsSoundPlayingLooksAtTheCurrentClipUnlessAskedForTheWholeSequence) {
    StartLocalization();
    AudioController::PlaySound(std::vector<std::string>{"b", "a"}, StreamGroup::VOICE);
    Frames(1);  // the sequence's first pause (0 s) lasts a frame
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("B"));
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("a"));
    // With the second argument the search covers the clips of the sequence that are not playing at
    // the moment; without it only the current clip, b, is compared.
    EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("a", true));
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying(""));
    // The hook may claim a sound the group does not play.
    Group(StreamGroup::FX)->OnSoundPlayingRequest() +=
        [](const std::string& name, int& n) { n += name == "elsewhere"; };
    // The hook adds 1 to the count for this name, and a count above zero makes the answer true.
    // For "c" it adds 0 and nothing plays, so the answer is false.
    EXPECT_TRUE(AudioController::IsSoundPlaying("elsewhere", StreamGroup::FX));
    EXPECT_FALSE(AudioController::IsSoundPlaying("c", StreamGroup::FX));
}

TEST_F(AudioFrontTest, TheListenerPauseHoldsSoundsButThoseThatIgnoreIt) {
    StartLocalization();
    PlayingSound held = AudioController::PlaySound("a");
    // IgnorePause has to be set before Start; a running sound refuses it.
    PlayingSound click = AudioControllerBase::Play(std::vector<std::string>{"c"}).IgnorePause(true).Start();

    AudioControllerBase::Pause(true);
    // Started during the pause: it waits for the resume and then plays its whole clip.
    PlayingSound late = AudioController::PlaySound("c", StreamGroup::VOICE);
    // Longer than the 1 s clip c, so the click runs out, while the held sounds do not advance at
    // all.
    Seconds(1.5f);

    EXPECT_FALSE(click.IsPlaying());  // played to its end through the pause
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_FLOAT_EQ(late, 1.0f);
    AudioControllerBase::Pause(false);
    // Half a second after the resume, late has about 0.5 s left and held 2 - 0.5 = 1.5 s. The
    // further 0.6 s below takes late past its 1 s.
    Seconds(0.5f);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_NEAR(held, 1.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FALSE(late.IsPlaying());
}

TEST_F(AudioFrontTest, AGroupThatHandlesTheTimeScaleScalesItsPitches) {
    StartLocalization();
    PlayingSound sound = AudioController::PlaySound("a", StreamGroup::VOICE);
    sound.Pitch(1.2f);
    Group(StreamGroup::VOICE)->SetHandleTimeScale(true);
    engine::Time::SetTimeScale(0.5f);
    // The sound's own pitch of 1.2 is multiplied by the time scale, 1.2 × 0.5 = 0.6, and it takes
    // a frame for the change of scale to be picked up.
    Frames(1);
    EXPECT_FLOAT_EQ(SourceOf(sound)->Pitch(), 0.6f);
    // Switching the handling off restores the pitch at once, with no frame in between.
    Group(StreamGroup::VOICE)->SetHandleTimeScale(false);
    EXPECT_FLOAT_EQ(SourceOf(sound)->Pitch(), 1.2f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace QLM
