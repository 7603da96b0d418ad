/*
 * Tests the timeline track that plays sounds from a sequence. Sequences are parsed from JSON and
 * run by a PlayableDirector; the track passes its group on to its clips, and the tests then look
 * up the resulting streams in that group. Further tests cover how a voice line is pitched towards
 * a standard duration, how blending changes the volume, and what happens to the sounds when the
 * listener is paused or the director is disabled or only previews. A loaded sequence is owned by
 * the test and must outlive the director that plays it.
 */
#include "audio/audio_play_track.h"

#include <gtest/gtest.h>

#include "audio/audio_play_clip.h"
#include "audio/audio_play_name.h"
#include "audio/audio_stream.h"
#include "audio_l10n/audio_fixture.h"
#include "engine/anim/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "localization/languages.h"

namespace QLM {
namespace {

// A clip kind that is not the audio engine's.
class ForeignAsset : public engine::PlayableAsset {
public:
    // Gives no playable, so this clip does nothing at run time and serves only to make the track
    // report a kind it does not support.
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph&, engine::GameObject*) override {
        return nullptr;
    }
};

// A voice line stretched to its standard from 0 s; "Boom" from 4 s blending in over 0.5 s at
// volume 0.8; a name no folder holds; a foreign clip.
constexpr const char* kSequence = R"({"tracks": [
  {"type": "AudioPlayTrack", "name": "Voice", "fields": {"group": 1}, "clips": [
    {"start": 0, "duration": 3, "asset": {"type": "AudioPlayName",
      "fields": {"clipName": "kx-4", "standard_duration": 3.0, "allow_stretching": true}}},
    {"start": 4, "duration": 1, "easeIn": 0.5, "asset": {"type": "AudioPlayClip",
      "fields": {"clip": {"asset": "Sounds/NonLanguage/Boom"}, "audio": {"stream": {"volume": 0.8}}}}},
    {"start": 6, "duration": 1, "asset": {"type": "AudioPlayName", "fields": {"clipName": "missing"}}},
    {"start": 6, "duration": 1, "asset": {"type": "ForeignAsset"}}
  ]}]})";

// One clip "Boom" for two seconds on the FX group.
constexpr const char* kBoom = R"({"tracks": [{"type": "QLMObsolete.AudioPlayTrack", "clips": [
    {"start": 0, "duration": 2, "asset": {"type": "QLMObsolete.AudioPlayClip",
      "fields": {"clip": {"asset": "Sounds/NonLanguage/Boom"}}}}]}]})";

class AudioPlayTrackTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The type has to be registered before a sequence is parsed, since the JSON refers to it
        // by this name.
        engine::TimelineTypes::RegisterClipAsset<ForeignAsset>("ForeignAsset");
        SharedClips({"3.0 Boom"});
        // The same line is 3.3 s in English and 3.0 s in Russian. Against the standard of 3.0 s in
        // the sequence, the English one needs a pitch of 1.1.
        LanguageClips("English", {"3.3 kx-4"});
        LanguageClips("Russian", {"3.0 kx-4"});
        StartLocalization();
    }

    // The caller owns the result. Director only receives a raw pointer to it, so the returned
    // object has to be kept until playback is over.
    std::unique_ptr<engine::TimelineAsset> Load(const char* json) {
        return engine::TimelineAsset::FromJson(engine::Json::parse(json), "test sequence");
    }
    engine::PlayableDirector* Director(engine::TimelineAsset* sequence,
                                       engine::DirectorUpdateMode mode = engine::DirectorUpdateMode::GameTime) {
        auto* director = engine::GameObject::Create("Director")->AddComponent<engine::PlayableDirector>();
        // The mode is set before Play, so the sounds of the very first frame already follow the
        // right clock.
        director->SetTimeUpdateMode(mode);
        director->Play(sequence);
        return director;
    }
    // Gives null when the group is not playing a sound of that name, which the tests use to check
    // that one has stopped.
    static AudioStream* Playing(StreamGroup group, const std::string& name) {
        return Group(group)->GetPlaying(name).stream();
    }
};

TEST_F(AudioPlayTrackTest, TheTrackNamesItselfAfterItsGroupAndConfiguresItsClips) {
    auto sequence = Load(kSequence);
    const auto& track = *sequence->GetOutputTracks().front();
    const auto& clips = track.GetClips();

    // The name comes from the group field, 1 for VOICE, and replaces the "Voice" written in the
    // JSON.
    EXPECT_EQ(track.Name(), "Play VOICE");
    EXPECT_EQ(clips[0].displayName, "Res: kx-4");
    EXPECT_EQ(clips[1].displayName, "Clip: Boom");
    // The foreign clip gets no display name and is reported once, while the clips beside it are
    // set up as usual.
    EXPECT_EQ(clips[3].displayName, "");
    EXPECT_EQ(Errors("QLM Audio Track are not supported Clip of ForeignAsset"), 1);
    auto* boom = dynamic_cast<AudioPlayClip*>(clips[1].asset.get());
    // The JSON of this clip sets only the volume. The group comes from the track, which must not
    // overwrite that volume.
    EXPECT_EQ(boom->audio->stream.stream_group_id, 1);
    EXPECT_FLOAT_EQ(boom->audio->stream.volume, 0.8f);
    EXPECT_EQ(AudioPlayName().ToString(), "Audio In Resources");
    EXPECT_EQ(AudioPlayClip().ToString(), "Audio Clip");
}

TEST_F(AudioPlayTrackTest, AnEnglishLineIsPitchedToTheStandardAndClipsPlayInTheTracksGroup) {
    auto sequence = Load(kSequence);
    engine::PlayableDirector* director = Director(sequence.get());
    const auto& clips = sequence->GetOutputTracks().front()->GetClips();
    auto* line = dynamic_cast<AudioPlayName*>(clips[0].asset.get());
    Frames(1);

    AudioStream* voice = Playing(StreamGroup::VOICE, "kx-4");
    ASSERT_NE(voice, nullptr);
    // The line of 3.3 s against the standard of 3.0 s gives 3.3 / 3.0 = 1.1, and played at that
    // pitch it takes 3.0 s again.
    EXPECT_NEAR(voice->src()->Pitch(), 1.1f, 1e-5);
    EXPECT_NEAR(line->Duration(), 3.0, 1e-5);
    // The missing name is reported within the first frame, long before its clip would begin at 6
    // s.
    EXPECT_EQ(Errors("LocalizationManager: Sound [missing] not found!"), 1);

    Seconds(3.1f);
    EXPECT_EQ(Playing(StreamGroup::VOICE, "kx-4"), nullptr);  // stopped when playback left the clip
    Seconds(1.15f);                                           // about half-way through the blend-in
    AudioStream* boom = Playing(StreamGroup::VOICE, "Boom");
    ASSERT_NE(boom, nullptr);
    // Read at the director's own time, because frame steps do not land exactly on the middle of
    // the blend. At a weight of 0.5 the stream's own volume would be 0.8 × 0.5 = 0.4.
    const float weight = clips[1].WeightAt(director->Time());
    EXPECT_GT(weight, 0.25f);
    EXPECT_LT(weight, 0.75f);
    EXPECT_NEAR(boom->volume_self(), 0.8f * weight, 1e-4);
}

// A line's length, standard and time scale, and the results of SetStretching: pitch is the
// stream's pitch, claim the duration the line takes up in the sequence, and standard_after the
// standard left in the asset.
struct StretchCase {
    const char* name;
    Language current;
    float length;
    double standard;
    float time_scale;
    bool allow;
    double pitch, claim, standard_after;
};
void PrintTo(const StretchCase& c, std::ostream* os) { *os << c.name; }

class AudioStretchTest : public AudioPlayTrackTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(AudioStretchTest, ALineOfAnotherLanguageKeepsTheStandardDurationWithinLimits) {
    const StretchCase& c = GetParam();
    if (c.current != Language::English) Languages::SetLanguage(c.current);
    auto clip = engine::AudioClip::Silent("line", c.length);
    AudioPlayName line;
    line.standard_duration = c.standard;
    line.allow_stretching = c.allow;
    line.audio->stream.Pitch(c.time_scale);  // as the track sets it

    // For Russian, the language of the standard, the pitch stays at the time scale and the
    // standard is set anew: 3.0 / 1.25 = 2.4. With a time scale of 0 the division uses 1, giving
    // 3.0, while the pitch stays 0.
    line.SetStretching(clip.get());

    EXPECT_NEAR(line.audio->stream.Pitch(), c.pitch, 1e-5);
    EXPECT_NEAR(line.total_duration, c.claim, 1e-3);
    EXPECT_NEAR(line.standard_duration, c.standard_after, 1e-3);
}

// For other languages the pitch is length / standard, held between 0.85 and 1.15, and the claim is
// length / pitch. So 4.0 / 3.0 = 1.33 is cut to 1.15 and claims 4.0 / 1.15 = 3.478 s, and 2.0 /
// 3.0 = 0.67 is raised to 0.85 and claims 2.353 s. A standard of 0.05 is too small to use and is
// replaced by the length, 3.3. With stretching off, the pitch stays 1 and the claim is the plain
// length.
INSTANTIATE_TEST_SUITE_P(
    Lines, AudioStretchTest,
    ::testing::Values(
        StretchCase{"TenPercentLongerFits", Language::English, 3.3f, 3.0, 1, true, 1.1, 3.0, 3.0},
        StretchCase{"ThirtyPercentLongerOverruns", Language::English, 4.0f, 3.0, 1, true, 1.15, 3.478, 3.0},
        StretchCase{"MuchShorterSlowsAtMostTo085", Language::English, 2.0f, 3.0, 1, true, 0.85, 2.353, 3.0},
        StretchCase{"NoUsableStandardTakesTheLength", Language::English, 3.3f, 0.05, 1, true, 1, 3.3, 3.3},
        StretchCase{"TheStandardLanguageKeepsItsTimeScale", Language::Russian, 3.0f, 2.0, 1.25f, true, 1.25, 3.0, 2.4},
        StretchCase{"ATimeScaleOfZeroCountsAsOne", Language::Russian, 3.0f, 0, 0, true, 0, 3.0, 3.0},
        StretchCase{"WithoutStretchingOnlyTheLength", Language::English, 3.3f, 3.0, 1, false, 1, 3.3, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioPlayTrackTest, LengthsComeFromSamplesAndAClipOfFrequencyZeroHasNone) {
    auto silent = engine::AudioClip::Create("a", 22050, 1, 44100);
    auto broken = engine::AudioClip::FromData("b", engine::AudioClipData{100, 1, 0, {}});
    // 22050 samples at 44100 per second last 0.5 s. The clip with frequency 0 gives 0 instead of a
    // division by zero, and fitting 0.5 s into 0.25 s needs a pitch of 2.
    EXPECT_DOUBLE_EQ(AudioPlayAsset::CalculateDuration(silent.get()), 0.5);
    EXPECT_DOUBLE_EQ(AudioPlayAsset::CalculateDuration(broken.get()), 0);
    EXPECT_DOUBLE_EQ(AudioPlayAsset::CalculatePitch(silent.get(), 0.25), 2);
}

TEST_F(AudioPlayTrackTest, AGameTimeSequencePausesWithTheListenerAnUnscaledOneDoesNot) {
    auto game = Load(kBoom);
    auto unscaled = Load(kBoom);
    Director(game.get());
    Frames(1);
    AudioStream* held = Playing(StreamGroup::FX, "Boom");
    Director(unscaled.get(), engine::DirectorUpdateMode::UnscaledGameTime);
    Frames(1);
    // Both sounds have the same name, so a lookup by name cannot tell them apart. The second is
    // found as the playing source that is not the first.
    std::vector<AudioStream*> both = {held};
    for (const auto& w : Group(StreamGroup::FX)->Elements())
        if (w.get() != held && w->src()->IsPlaying()) both.push_back(w.get());
    ASSERT_EQ(both.size(), 2u);
    const float held_at = both[0]->src()->Time();
    const float free_at = both[1]->src()->Time();

    AudioControllerBase::Pause(true);
    // The listener pause and a time scale of 0 together stop the game-time sound where it was. The
    // unscaled one has to ignore both and moves on by the full 0.5 s.
    engine::Time::SetTimeScale(0);
    Seconds(0.5f);

    EXPECT_NEAR(both[0]->src()->Time(), held_at, 1e-4);
    EXPECT_NEAR(both[1]->src()->Time(), free_at + 0.5f, 0.05f);
}

TEST_F(AudioPlayTrackTest, ADirectorDisabledMidClipStopsItsSoundsAndAPreviewPlaysNothing) {
    auto sequence = Load(kBoom);
    engine::PlayableDirector* director = Director(sequence.get());
    Frames(1);
    ASSERT_NE(Playing(StreamGroup::FX, "Boom"), nullptr);

    // The sound has to stop within this call: no frame passes before the check.
    director->SetEnabled(false);
    EXPECT_EQ(Playing(StreamGroup::FX, "Boom"), nullptr);

    director->SetEnabled(true);
    // A paused director that is moved to 1 s, the middle of the 2 s clip, and evaluated by hand
    // only previews that moment, so no sound may start.
    director->Pause();
    director->SetTime(1);
    director->Evaluate();
    EXPECT_EQ(Playing(StreamGroup::FX, "Boom"), nullptr);
}

}  // namespace
}  // namespace QLM
