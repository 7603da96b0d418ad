#pragma once
// Tracks of skeleton animations: each track plays one entry at a time and holds a queue of
// entries that follow it (after the previous one's end, or a delay). Entries report their start,
// each completed pass, their end, and the skeleton events they pass. There is no blending
// between entries: the next one takes over at once.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/listeners.h"
#include "engine/anim/skeleton.h"

namespace engine {

class TrackEntry;

class TrackEntry {
public:
    const SkeletonData::Animation* Animation() const { return animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // While current: seconds before its track time starts to run. While queued: seconds after the
    // previous entry's start at which it takes over.
    float Delay() const { return delay_; }
    void SetDelay(float delay) { delay_ = delay; }
    // Seconds this entry has played (not wrapped).
    float TrackTime() const { return track_time_; }
    void SetTrackTime(float t) { track_time_ = t; }
    // Track time at which the entry leaves its track by itself; never, by default.
    float TrackEnd() const { return track_end_; }
    void SetTrackEnd(float t) { track_end_ = t; }
    float TimeScale() const { return time_scale_; }
    void SetTimeScale(float s) { time_scale_ = s; }
    float AnimationStart() const { return 0; }
    // Where the animation ends: its duration.
    float AnimationEnd() const { return animation_->duration; }
    // The time within the animation now: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // At least one pass has ended.
    bool IsComplete() const { return track_time_ >= AnimationEnd(); }
    // The entry queued after this one, or null.
    std::shared_ptr<TrackEntry> Next() const { return next_; }

    Listeners<TrackEntry*> Start;
    Listeners<TrackEntry*> End;
    Listeners<TrackEntry*> Complete;
    Listeners<TrackEntry*, const SkeletonData::Event*> Event;

private:
    friend class AnimationState;
    const SkeletonData::Animation* animation_ = nullptr;
    std::shared_ptr<TrackEntry> next_;
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0;
    float track_time_ = 0;
    float track_end_ = std::numeric_limits<float>::max();
    float time_scale_ = 1;
    bool stepped_ = false;    // until its first step, a step also fires what lies at its start
    float applied_time_ = 0;  // track time of the last pose applied (attachment keys)
    bool applied_ = false;
};

class AnimationState {
public:
    // `data` must outlive the state (the owning component rebuilds it when its data changes).
    explicit AnimationState(const SkeletonData& data) : data_(&data) {}

    // Plays the animation on the track now, dropping what was queued. Null (logged) when the
    // skeleton has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queues the animation after the track's last entry. A delay of 0 or less starts it at the
    // end of that entry's pass (plus the delay); a positive delay counts from that entry's start.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float TimeScale() const { return time_scale_; }
    void SetTimeScale(float s) { time_scale_ = s; }

    // Advances every track by `delta` seconds (times the time scales), firing the notices.
    void Update(float delta);
    // Poses the skeleton: setup pose, then each track's animation in track order.
    void Apply(Skeleton& skeleton);

    // Notices of every entry of every track, after the entry's own listeners.
    Listeners<TrackEntry*> Start;
    Listeners<TrackEntry*> End;
    Listeners<TrackEntry*> Complete;
    Listeners<TrackEntry*, const SkeletonData::Event*> Event;

private:
    std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& animation, bool loop);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void UpdateTrack(int track, float delta);
    // Fires the events and pass ends the entry passed; false when a listener changed the track.
    bool FirePassed(int track, const std::shared_ptr<TrackEntry>& e, float from, float to, bool include_from);
    void FireStart(TrackEntry* e);
    void FireEnd(TrackEntry* e);

    const SkeletonData* data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    float time_scale_ = 1;
};

}  // namespace engine
