#pragma once
// Internal: the state and the timing logic that every tween and sequence shares. Game code
// reaches tweens only through the Tween and Sequence handles (tween.h, sequence.h).
//
// Time model: after `delay`, a tween plays `loops` loops (−1 = endless) of `duration` seconds.
// `completed_loops` and `position` (seconds into the current loop) say where it is; a finished
// tween rests at completed_loops == loops, position == duration.
//
// Re-entrancy: callbacks may kill, create, pause or move any tween, this one included. Every
// step that runs a callback checks afterwards whether the tween was killed or moved by it
// (`epoch` changes on every move) and stops if so. Tween objects are freed only by the manager
// when no tween code is on the stack, so a pointer held across a callback stays valid.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_types.h"

namespace engine::detail {

class SequenceCore;

// Rarely set, so kept out of the hot state.
struct TweenExtras {
    TweenCallback on_start, on_play, on_update, on_step_complete, on_pause, on_complete, on_kill;
    WaypointCallback on_waypoint_change;
    TweenId id;
};

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Stepping and control of a top-level tween. Callbacks may run in all of these.
    void Advance(float dt);
    // To `time` seconds after the delay, loops included; pauses unless `and_play`.
    void Goto(float time, bool and_play);
    // To the end (not for endless loops): fires the outstanding step and complete callbacks.
    void Complete();
    // Back to the start values, paused; OnStart fires again when it next plays.
    void Rewind(bool include_delay);
    void Restart(bool include_delay);
    void Play();
    void Pause();
    // With `complete`, first jumps to the end. Silent when the target is already gone.
    void Kill(bool complete);
    // A target or owner is gone: dies without a single callback.
    void Die();

    // Inside a sequence: to `local_time` seconds from the nested tween's own start.
    void NestedGoto(float local_time);
    // Inside a sequence, at a restart: back to the start values without callbacks.
    void NestedRewind();

    // Captures the start values once; false (and dead) when the target is gone.
    bool EnsureStartup() { return startup_done || RunStartup(); }
    // The tween writes `obj` (null for virtual values): it is the subject and the target.
    void Drive(const Object* obj) {
        if (obj) subject = target = obj->Id();
    }
    // Its subject, target and owner (those set) still exist.
    bool Alive() const;
    // Delay excluded; infinite for endless loops.
    float FullDuration() const;
    float Elapsed(bool include_loops) const;
    bool IsPlaying() const { return playing && !complete && !killed; }
    TweenExtras& Extras();
    const TweenId* Id() const { return extras ? &extras->id : nullptr; }

    // --- Plug-in points of the concrete tweens.
    // Captures the start values; a speed-based tween turns its speed (held in `duration`) into
    // a duration here.
    virtual void Startup() {}
    // Writes the value at eased fraction `e` of a loop; `cycles` counts the loops already added
    // by incremental looping.
    virtual void Apply(float e, int cycles) = 0;
    // The eased fraction for a play-head position; sequences replace the whole step.
    virtual void ApplyAt(int loop, float pos, bool done);
    // Puts the start values back (no callbacks).
    virtual void RewindValues();
    // Jumps to the from-value at once and will tween back to where the target was. False when
    // this kind of tween cannot play backwards from a value.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    virtual bool IsSequence() const { return false; }
    virtual bool IsPath() const { return false; }
    // Sequences pass a kill on to the tweens they hold.
    virtual void OnKilled(bool /*silent*/) {}

    // --- State: what every frame reads first.
    float delay = 0.0f;
    float delay_elapsed = 0.0f;
    float duration = 0.0f;
    float position = 0.0f;
    int loops = 1;
    int completed_loops = 0;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    Ease ease = Ease::OutQuad;
    LoopType loop_type = LoopType::Restart;
    bool playing = true;
    bool killed = false;
    bool complete = false;
    bool startup_done = false;
    bool started = false;         // OnStart has fired for this play-through
    bool delay_complete = false;
    bool unscaled = false;
    bool auto_kill = true;
    bool relative = false;
    bool speed_based = false;
    bool dead = false;            // died with its target: no callback ever again
    bool ever_moved = false;
    bool quiet = false;           // values are being put back: no callbacks
    ObjectId subject;  // the object the tween writes; fixed, so that its lifetime is always watched
    ObjectId target;   // what grouped control finds it by (the subject unless SetTarget changed it)
    ObjectId owner;
    SequenceCore* parent = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t epoch = 0;
    std::unique_ptr<TweenExtras> extras;

    void Fire(TweenCallback TweenExtras::*which);
    void FireWaypoint(int index);

protected:
    // Moves the play head, applies the value and fires the callbacks in order: start and play
    // (first move), update, one step complete per loop ended, complete. False when the tween
    // was stopped by a callback (killed, died or moved elsewhere).
    bool MoveTo(int new_loops, float pos, bool done);
    // The same for an absolute time after the delay, loops included.
    bool MoveToTime(double time);
    bool RunStartup();
    bool Stopped(std::uint32_t since_epoch) const { return killed || epoch != since_epoch; }
    // Where an absolute time (after the delay) falls: loops and position.
    void Locate(double time, int& new_loops, float& pos, bool& done) const;
};

// Turns a speed into the duration that covers `distance`; logs and gives 0 for a bad speed.
float SpeedToDuration(float distance, float speed);

}  // namespace engine::detail
