/*
 * Plays a small JSON timeline through a PlayableDirector and checks which clips start, pause and
 * blend, and at what local time. The test's own track and clip types are registered by name before
 * the timeline is parsed, since the parser looks them up by those names. While the director runs,
 * CueAsset makes a CueBehaviour for a clip, and that behaviour writes its calls into the shared
 * list g_calls. The fixture empties the list before each test, and the tests compare it with the
 * times worked out from the timeline.
 */
#include "engine/anim/playable_director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_module.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/engine_fixture.h"
#include "support/same_address.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

// A track whose clips say who they are, like a sound track naming its lines.
class CueTrack : public TrackAsset {
public:
    void Reflect(FieldVisitor& f) override { f("prefix", prefix); }
    // Needs the fields and the clips to be loaded already, since it builds the names from the
    // prefix and from the cue of the clip's asset. A clip may have no asset, and it then keeps its
    // display name.
    void OnEnable() override {
        SetName("Cues " + prefix);
        for (auto& clip : GetClips())
            if (clip.asset) clip.displayName = prefix + clip.asset->ToString();
    }
    std::string prefix;
};

class CueBehaviour : public PlayableBehaviour {
public:
    CueBehaviour(std::string name, bool unscaled) : name_(std::move(name)), unscaled_(unscaled) {}
    void OnBehaviourPlay(Playable& p, const FrameData& info) override { Note("play", p, info); }
    void OnBehaviourPause(Playable& p, const FrameData& info) override { Note("pause", p, info); }
    void PrepareFrame(Playable& p, const FrameData& info) override {
        // Only a partial weight is noted, so frames at full weight leave no entry. "shine" eases
        // in over 0.25 s: its first frame has weight 0 and is noted, while the next, a quarter
        // second later, is at full weight and is not.
        if (info.weight < 1) g_calls.push_back(name_ + " weight " + std::to_string(info.weight));
        last_time = p.GetTime();
    }
    double last_time = 0;

private:
    // Gives entries such as "kx-4 play at 0.250000", with " (evaluate)" added when the call did
    // not come from playback and " unscaled" when the graph runs in unscaled time. The tests
    // format their times with std::to_string too, so the texts match digit for digit.
    void Note(const char* what, Playable& p, const FrameData& info) {
        std::string kind = info.evaluationType == FrameEvaluationType::Playback ? "" : " (evaluate)";
        g_calls.push_back(name_ + " " + what + " at " + std::to_string(p.GetTime()) + kind +
                          (unscaled_ ? " unscaled" : ""));
    }
    std::string name_;
    bool unscaled_;
};

class CueAsset : public PlayableAsset {
public:
    void Reflect(FieldVisitor& f) override { f("cue", cue); }
    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, GameObject*) override {
        if (cue.empty()) return nullptr;  // plays nothing, like a sound that is not found
        // The mode is read once, when the behaviour is made. A test that wants unscaled time
        // therefore sets the mode before it calls Play.
        return std::make_shared<CueBehaviour>(cue, graph.GetTimeUpdateMode() == DirectorUpdateMode::UnscaledGameTime);
    }
    std::string ToString() const override { return "Cue: " + cue; }
    std::string cue;
};

// "kx-4" from 0.5 s to 1.5 s (its content from 0.25 s, at double speed); "shine" from 1 s for
// 0.5 s blending in over 0.25 s; a clip without a cue; the sequence ends at 2 s.
constexpr const char* kTimeline = R"({
  "duration": 2.0,
  "tracks": [
    {"type": "CueTrack", "fields": {"prefix": "VOICE "}, "clips": [
      {"start": 0.5, "duration": 1.0, "clipIn": 0.25, "timeScale": 2, "asset": {"type": "CueAsset", "fields": {"cue": "kx-4"}}},
      {"start": 1.0, "duration": 0.5, "easeIn": 0.25, "asset": {"type": "CueAsset", "fields": {"cue": "shine"}}},
      {"start": 0.0, "duration": 2.0, "asset": {"type": "CueAsset", "fields": {"cue": ""}}}
    ]},
    {"type": "Nonsense", "clips": []}
  ]
})";

class PlayableDirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both registrations must come before FromJson, or "CueTrack" would be as unknown to it as
        // "Nonsense" is.
        TimelineTypes::RegisterTrack<CueTrack>("CueTrack");
        TimelineTypes::RegisterClipAsset<CueAsset>("CueAsset");
        g_calls.clear();
        ScopedLogCapture log;
        timeline_ = TimelineAsset::FromJson(Json::parse(kTimeline), "intro.timeline.json");
        EXPECT_TRUE(log.Contains(LogType::Warning, "intro.timeline.json: unknown track type 'Nonsense'"));
        GameObject* go = GameObject::Create("CutScene");
        director_ = go->AddComponent<PlayableDirector>();
        director_->SetPlayableAsset(timeline_.get());
    }
    // Frames of a quarter second.
    static void Frames(int n) { EngineTest::Frames(n, 0.25f); }

    // The fixture owns the sequence; the director is handed a raw pointer to it.
    std::unique_ptr<TimelineAsset> timeline_;
    PlayableDirector* director_ = nullptr;
};

TEST_F(PlayableDirectorTest, TrackSetsUpItsClipsWhenLoaded) {
    const auto& tracks = timeline_->GetOutputTracks();
    // The track of unknown type is dropped, not kept as an empty place, so the known one has index
    // 0.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0]->Name(), "Cues VOICE ");
    EXPECT_EQ(tracks[0]->GetClips()[0].displayName, "VOICE Cue: kx-4");
    EXPECT_DOUBLE_EQ(director_->Duration(), 2.0);
}

TEST_F(PlayableDirectorTest, ClipsArePlayedWhileInsideAndPausedWhenLeft) {
    director_->Play();
    Frames(8);  // to the end: the sequence stops by itself
    // Local time is clipIn plus the time inside the clip times timeScale. "kx-4" starts at 0.25
    // and, after 1 s at double speed, pauses at 0.25 + 1 * 2 = 2.25. "shine" runs from 0 to 0.5.
    // Both end at 1.5 s and pause in the order of the track, and the clip without a cue adds
    // nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "kx-4 play at " + std::to_string(0.25),
                           "shine play at " + std::to_string(0.0),
                           "shine weight 0.000000",
                           "kx-4 pause at " + std::to_string(2.25),
                           "shine pause at " + std::to_string(0.5),
                       }));
    EXPECT_EQ(director_->State(), PlayState::Paused);
    // Reaching the end rewinds the time and drops the graph, so neither can be asked afterwards
    // where the sequence ended.
    EXPECT_DOUBLE_EQ(director_->Time(), 0);
    EXPECT_EQ(director_->Graph(), nullptr);
}

TEST_F(PlayableDirectorTest, PausingPausesPlayingClipsAndResumingPlaysThemAgain) {
    int stops = 0;
    director_->stopped.Add([&](PlayableDirector*) { ++stops; });
    director_->Play();
    Frames(3);  // 0.75 s: inside kx-4
    director_->Pause();
    Frames(4);
    EXPECT_DOUBLE_EQ(director_->Time(), 0.75);
    director_->Resume();
    Frames(1);
    director_->Stop();
    // The pause falls at 0.25 + 0.25 * 2 = 0.75. The resumed clip is played by the next frame,
    // after the time has moved on to 1 s, hence 0.25 + 0.5 * 2 = 1.25 and not 0.75. "shine" starts
    // in that same frame, and Stop pauses both where they are.
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "kx-4 play at " + std::to_string(0.25),
                           "kx-4 pause at " + std::to_string(0.75),
                           "kx-4 play at " + std::to_string(1.25),
                           "shine play at " + std::to_string(0.0),
                           "shine weight 0.000000",
                           "kx-4 pause at " + std::to_string(1.25),
                           "shine pause at " + std::to_string(0.0),
                       }));
    // Only Stop raises the notice; Pause does not.
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayableDirectorTest, EvaluationAndTimeModesReachTheBehaviours) {
    director_->SetTime(0.75);
    director_->Evaluate();
    EXPECT_EQ(g_calls.back(), "kx-4 play at " + std::to_string(0.75) + " (evaluate)");
    // Stopped before the list is cleared, so that a pause noted by Stop does not end up in the
    // second half's entries.
    director_->Stop();
    g_calls.clear();

    // A sequence in unscaled time plays on while the game is paused.
    director_->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    Time::SetTimeScale(0);
    director_->Play();
    Frames(3);
    // Three frames of 0.25 s counted from 0: the earlier SetTime(0.75) no longer has a part in it.
    EXPECT_DOUBLE_EQ(director_->Time(), 0.75);
    EXPECT_EQ(g_calls.front(), "kx-4 play at " + std::to_string(0.25) + " unscaled");
}

// The new asset takes the address of the old one, so comparing pointers cannot show that the
// sequence has changed.
TEST_F(PlayableDirectorTest, ASequenceMadeWhereTheOldOneLivedIsBuiltAfresh) {
    director_->Play();
    Frames(3);  // inside kx-4
    // The one entry is the start of "kx-4", which shows that a clip is playing when its sequence
    // is replaced.
    ASSERT_EQ(g_calls.size(), 1u);
    g_calls.clear();
    // The clips built for the old sequence died with it; the new one has none.
    TimelineAsset* other = support::RemakeInPlace(timeline_.get());
    support::LoadReference(director_, "playableAsset", other);
    Frames(1);
    // An empty list also means that the "kx-4" that was playing gets no pause call.
    EXPECT_EQ(g_calls, std::vector<std::string>{});
    EXPECT_EQ(director_->State(), PlayState::Paused) << "the empty sequence ended at once";
}

}  // namespace
}  // namespace engine
