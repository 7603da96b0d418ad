/*
 * Drives a sequence's clip behaviours from a clock. UpdateAll gives playing directors that are not
 * Manual a frame delta, Tick moves and wraps the time, and EvaluateAt compares it with each built
 * clip and sends the enter, frame and leave calls. Build fills the clip list on demand and
 * DropGraph empties it. Behaviours are outside code that may stop, rebuild or destroy the director
 * during a call, so the loops check graph_serial_ and a self reference after each one.
 */
#include "engine/anim/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/active_list.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"

namespace engine {

PlayableDirector::~PlayableDirector() { ActiveList<PlayableDirector>::Remove(this); }

void PlayableDirector::Reflect(FieldVisitor& f) {
    f("playableAsset", asset_);
    f("playOnAwake", play_on_awake_);
    f("timeUpdateMode", update_mode_);
    f("extrapolationMode", wrap_mode_);
    f("initialTime", initial_time_);
}

void PlayableDirector::OnEnable() {
    ActiveList<PlayableDirector>::Add(this);
    time_ = initial_time_;
    if (play_on_awake_ && asset_) Play();
}

void PlayableDirector::OnDisable() {
    ActiveList<PlayableDirector>::Remove(this);
    Stop();
}

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    if (asset == asset_.Get()) return;
    // Stopped while the old asset is still set: PauseAll needs BuiltForAsset to hold, so after a
    // swap the old clips would get no pause call.
    Stop();
    asset_ = asset;
}

double PlayableDirector::Duration() const {
    TimelineAsset* a = asset_.Get();
    return a ? a->Duration() : 0;
}

void PlayableDirector::Play(TimelineAsset* asset) {
    SetPlayableAsset(asset);
    Play();
}

void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogWarning("PlayableDirector [" + GetGameObject()->Name() + "]: no sequence to play");
        return;
    }
    // Pause keeps the graph, so resuming reuses its behaviours; a Stop or another asset leads to a
    // new build.
    if (!graph_ || !BuiltForAsset()) Build();
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played.Invoke(this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    PauseAll(FrameEvaluationType::Playback);
    paused.Invoke(this);
}

void PlayableDirector::Stop() {
    // Read before DropGraph clears graph_. A paused or merely evaluated director still has a
    // graph, so stopping it notifies too.
    const bool was_running = graph_ || state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    // Comes before the graph and the time are reset, since it walks the clip list and weighs clips
    // at the current time.
    PauseAll(FrameEvaluationType::Playback);
    DropGraph();
    time_ = initial_time_;
    if (was_running) stopped.Invoke(this);
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (!graph_ || !BuiltForAsset()) Build();
    EvaluateAt(time_, 0, FrameEvaluationType::Evaluate);
}

void PlayableDirector::Build() {
    DropGraph();
    TimelineAsset* asset = asset_.Get();
    graph_ = std::make_unique<PlayableGraph>(this, update_mode_);
    built_for_ = asset->Id();
    // Taken after DropGraph has raised it; a change from here on means CreatePlayable led to
    // another build or a stop.
    const unsigned serial = graph_serial_;
    Ref<PlayableDirector> self(this);
    for (const auto& track : asset->GetOutputTracks()) {
        if (track->Muted()) continue;
        for (const auto& clip : track->GetClips()) {
            if (!clip.asset) continue;
            std::shared_ptr<PlayableBehaviour> behaviour;
            Lifecycle::Call([&] { behaviour = clip.asset->CreatePlayable(*graph_, GetGameObject()); });
            if (!self || serial != graph_serial_) return;
            if (behaviour) runs_.push_back({&clip, std::move(behaviour)});
        }
    }
}

bool PlayableDirector::BuiltForAsset() const { return built_for_ && asset_ && asset_.Id() == built_for_; }

void PlayableDirector::DropGraph() {
    runs_.clear();
    graph_.reset();
    built_for_ = {};
    // Tells loops still on the stack that the runs they index are gone.
    ++graph_serial_;
}

bool PlayableDirector::EvaluateAt(double t, double delta, FrameEvaluationType type) {
    // Clips belong to the sequence asset: once it is gone they are not touched.
    if (!graph_ || !BuiltForAsset()) return false;
    const unsigned serial = graph_serial_;
    Ref<PlayableDirector> self(this);
    for (size_t i = 0; i < runs_.size(); ++i) {
        ClipRun& run = runs_[i];
        const TimelineClip& c = *run.clip;
        // The end is exclusive: with clips 0 to 2 and 2 to 5, time 2 lies in the second alone.
        const bool inside = t >= c.start && t < c.End();
        FrameData frame{delta * c.timeScale, c.WeightAt(t), type};
        // With clipIn 0.5, start 2 and timeScale 2, time 3 gives 0.5 + 1 * 2 = 2.5; the clamp
        // holds a clip already left at its nearer edge.
        Playable playable(&c, c.clipIn + (std::clamp(t, c.start, c.End()) - c.start) * c.timeScale);
        // This copy keeps the behaviour alive if its own callback drops the graph and clears
        // runs_.
        std::shared_ptr<PlayableBehaviour> behaviour = run.behaviour;
        auto call = [&](auto&& fn) {
            Lifecycle::Call(fn);
            return self && serial == graph_serial_;
        };
        if (inside) {
            if (!run.playing) {
                // Set before the call, as run may dangle afterwards and a Pause made from inside
                // must find the clip playing.
                run.playing = true;
                if (!call([&] { behaviour->OnBehaviourPlay(playable, frame); })) return false;
            }
            if (!call([&] { behaviour->PrepareFrame(playable, frame); })) return false;
        } else if (run.playing) {
            run.playing = false;
            if (!call([&] { behaviour->OnBehaviourPause(playable, frame); })) return false;
        }
    }
    return true;
}

void PlayableDirector::PauseAll(FrameEvaluationType type) {
    if (!graph_ || !BuiltForAsset()) return;
    const unsigned serial = graph_serial_;
    Ref<PlayableDirector> self(this);
    for (size_t i = 0; i < runs_.size(); ++i) {
        ClipRun& run = runs_[i];
        if (!run.playing) continue;
        run.playing = false;
        const TimelineClip& c = *run.clip;
        FrameData frame{0, c.WeightAt(time_), type};
        Playable playable(&c, c.clipIn + (std::clamp(time_, c.start, c.End()) - c.start) * c.timeScale);
        std::shared_ptr<PlayableBehaviour> behaviour = run.behaviour;
        Lifecycle::Call([&] { behaviour->OnBehaviourPause(playable, frame); });
        if (!self || serial != graph_serial_) return;
    }
}

void PlayableDirector::Tick(double delta) {
    if (state_ != PlayState::Playing) return;
    if (!asset_) {
        Stop();
        return;
    }
    if (!graph_ || !BuiltForAsset()) Build();
    time_ += delta;
    const double duration = Duration();
    if (time_ >= duration) {
        switch (wrap_mode_) {
            // A 5 second loop at 5.25 goes on from 0.25; the test avoids fmod by zero, which gives
            // NaN.
            case DirectorWrapMode::Loop: time_ = duration > 0 ? std::fmod(time_, duration) : 0; break;
            case DirectorWrapMode::Hold: time_ = duration; break;
            case DirectorWrapMode::None: Stop(); return;
        }
    }
    EvaluateAt(time_, delta, FrameEvaluationType::Playback);
}

void PlayableDirector::UpdateAll() {
    ActiveList<PlayableDirector>::ForEach([](PlayableDirector* d) {
        if (d->state_ != PlayState::Playing || d->update_mode_ == DirectorUpdateMode::Manual) return;
        // DSPClock and UnscaledGameTime both take the unscaled delta.
        d->Tick(d->update_mode_ == DirectorUpdateMode::GameTime ? Time::DeltaTime() : Time::UnscaledDeltaTime());
    });
}

}  // namespace engine
