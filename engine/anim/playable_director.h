#pragma once
// Plays a cut-scene sequence on its object: builds the clips' behaviours when playback starts,
// tells each behaviour when playback enters its clip, before every frame inside it, and when
// playback leaves it or pauses; stops (or holds, or loops) at the end.
#include <memory>
#include <vector>

#include "engine/anim/listeners.h"
#include "engine/anim/timeline_asset.h"
#include "engine/core/behaviour.h"

namespace engine {

enum class PlayState { Paused = 0, Playing = 1 };
// What happens at the end of the sequence; fixed numbers, as scene data stores them.
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

template <>
struct EnumInfo<DirectorWrapMode> {
    static constexpr EnumEntry<DirectorWrapMode> entries[] = {
        {DirectorWrapMode::Hold, "Hold"}, {DirectorWrapMode::Loop, "Loop"}, {DirectorWrapMode::None, "None"}};
};

class PlayableDirector : public Behaviour {
public:
    ~PlayableDirector() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    TimelineAsset* GetPlayableAsset() const { return asset_.Get(); }
    void SetPlayableAsset(TimelineAsset* asset);

    // Builds the sequence when needed and plays from the current time.
    void Play();
    void Play(TimelineAsset* asset);
    // Holds the time; every clip being played is paused.
    void Pause();
    void Resume() { Play(); }
    // Pauses every clip, drops the built sequence and goes back to the initial time.
    void Stop();
    // Shows the current time once without playing (behaviours are told it is not playback).
    void Evaluate();

    double Time() const { return time_; }
    // Jumps; clips entered or left by the jump hear of it at the next frame.
    void SetTime(double t) { time_ = t < 0 ? 0 : t; }
    double Duration() const;
    PlayState State() const { return state_; }
    DirectorUpdateMode TimeUpdateMode() const { return update_mode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { update_mode_ = mode; }
    DirectorWrapMode ExtrapolationMode() const { return wrap_mode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrap_mode_ = mode; }
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
    // The built sequence; null while none is built.
    PlayableGraph* Graph() const { return graph_.get(); }

    // Moves the time on by `delta` seconds and plays that frame (Manual mode drives it this way).
    void Tick(double delta);

    Listeners<PlayableDirector*> played;
    Listeners<PlayableDirector*> paused;
    Listeners<PlayableDirector*> stopped;

    // The animation phase of the frame: every playing director not driven by hand.
    static void UpdateAll();

private:
    struct ClipRun {
        const TimelineClip* clip;
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool playing = false;
    };

    void Build();
    void DropGraph();
    // The built clips belong to the asset set now (and it lives).
    bool BuiltForAsset() const;
    // Tells every built clip about time t; false when a behaviour rebuilt or dropped the sequence.
    bool EvaluateAt(double t, double delta, FrameEvaluationType type);
    void PauseAll(FrameEvaluationType type);

    // serialized
    Ref<TimelineAsset> asset_;
    bool play_on_awake_ = true;
    DirectorUpdateMode update_mode_ = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrap_mode_ = DirectorWrapMode::None;
    double initial_time_ = 0;

    // run-time state
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    std::unique_ptr<PlayableGraph> graph_;
    std::vector<ClipRun> runs_;
    // The asset the clips were built from, by id: a new asset may live where a freed one lived.
    ObjectId built_for_;
    unsigned graph_serial_ = 0;
};

}  // namespace engine
