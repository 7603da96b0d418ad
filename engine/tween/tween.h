#pragma once
// Handles to running tweens. A handle is a small value (copy it, keep it in a stack, compare it):
// once its tween is killed (or completes and auto-kills) the handle reads as inactive, every
// setter and control on it does nothing and every query answers false or 0, even after the
// library has reused the storage.
//
//   Tween t = Tweens::Move(transform, {3, 0, 0}, 1.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//   ...
//   if (t.IsActive() && !t.IsComplete()) t.Kill();
//
// Setters chain and apply before the tween starts (after its delay, on the next tween update);
// set delay, loops and speed-basing before a tween joins a sequence. Controls on a tween that
// is inside a sequence are refused with a warning: control the sequence.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_types.h"

namespace engine {

namespace detail {
class TweenCore;
struct HandleAccess;
}  // namespace detail

class TweenHandle {
public:
    TweenHandle() = default;

    // Queries.
    // Not killed (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and not complete (a tween still in its delay counts as playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, within the current loop or over all loops.
    float Elapsed(bool include_loops = true) const;
    // One loop, or all loops (infinite for endless loops). A speed-based tween knows its
    // duration only once it has started.
    float Duration(bool include_loops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    // In a sequence.
    bool IsNested() const;

    // Control.
    void Play();
    void Pause();
    void TogglePause();
    // From the start (with the delay again when asked), playing.
    void Restart(bool include_delay = true);
    // Back to the start values, paused.
    void Rewind(bool include_delay = true);
    // To the end at once, with the outstanding callbacks; nothing for endless loops.
    void Complete();
    // Kills it; with `complete` it first jumps to the end (as Complete). Fires OnKill.
    void Kill(bool complete = false);
    // To `time` seconds after the delay (loops included); pauses there unless `and_play`.
    void Goto(float time, bool and_play = false);

    // For routines: `co_await tween.WaitForCompletion();` resumes once it completes or dies.
    Yield WaitForCompletion() const;
    // Resumes once it is killed.
    Yield WaitForKill() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    friend struct detail::HandleAccess;
    detail::TweenCore* Core() const;
    // Null (with a warning) for a tween inside a sequence.
    detail::TweenCore* Controllable() const;

    void DoSetDelay(float seconds);
    void DoSetEase(Ease ease, float overshoot, float period);
    void DoSetLoops(int loops, LoopType type);
    void DoSetRelative(bool relative);
    void DoFrom(bool relative);
    void DoSetSpeedBased(bool speed_based);
    void DoSetUpdate(bool unscaled);
    void DoSetId(TweenId id);
    void DoSetTarget(Object* target);
    void DoSetLink(Object* owner);
    void DoSetAutoKill(bool auto_kill);
    void DoSetLookAhead(float look_ahead);
    void DoSetCallback(TweenCallback callback, TweenEvent event);
    void DoOnWaypointChange(WaypointCallback callback);

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

// The fluent setters, returning the handle's own type so that calls chain.
template <class Self>
class TweenSetters : public TweenHandle {
public:
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return self();
    }
    // `overshoot` is the back overshoot or the elastic amplitude; `period` the elastic period.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod) {
        DoSetEase(ease, overshoot, period);
        return self();
    }
    // Loops in all; −1 loops without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return self();
    }
    // Jumps to the given value now and tweens back to where the target is.
    Self& From(bool relative = false) {
        DoFrom(relative);
        return self();
    }
    // The duration given at creation is a speed (units, or degrees, per second).
    Self& SetSpeedBased(bool speed_based = true) {
        DoSetSpeedBased(speed_based);
        return self();
    }
    // Unscaled time goes on while the game is paused (time scale 0).
    Self& SetUpdate(bool unscaled_time) {
        DoSetUpdate(unscaled_time);
        return self();
    }
    Self& SetId(TweenId id) {
        DoSetId(std::move(id));
        return self();
    }
    // What Kill/Pause/Play by target find it by; it also dies when the target is destroyed.
    Self& SetTarget(Object* target) {
        DoSetTarget(target);
        return self();
    }
    // Dies, silently, when `owner` is destroyed: give the object whose callbacks it calls.
    Self& SetLink(Object* owner) {
        DoSetLink(owner);
        return self();
    }
    // Off: a completed tween stays active (and can be restarted) until killed.
    Self& SetAutoKill(bool auto_kill) {
        DoSetAutoKill(auto_kill);
        return self();
    }
    // Path moves only: turns the object along the path, looking this fraction of it ahead.
    Self& SetLookAhead(float look_ahead = 0.01f) {
        DoSetLookAhead(look_ahead);
        return self();
    }

    // Callbacks; one of each kind, a later one replaces an earlier one.
    Self& OnStart(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Start);
        return self();
    }
    Self& OnPlay(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Play);
        return self();
    }
    Self& OnUpdate(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Update);
        return self();
    }
    Self& OnStepComplete(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::StepComplete);
        return self();
    }
    Self& OnPause(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Pause);
        return self();
    }
    Self& OnComplete(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Complete);
        return self();
    }
    Self& OnKill(TweenCallback cb) {
        DoSetCallback(std::move(cb), TweenEvent::Kill);
        return self();
    }
    // Path moves: the index of the path point passed (0 is where the move started, i is the
    // caller's waypoint i − 1).
    Self& OnWaypointChange(WaypointCallback cb) {
        DoOnWaypointChange(std::move(cb));
        return self();
    }
    Self& OnWaypointChange(TweenCallback cb) {
        DoOnWaypointChange(cb ? WaypointCallback([cb = std::move(cb)](int) { cb(); }) : WaypointCallback());
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSetters<Tween> {
public:
    Tween() = default;
    // Any handle, a sequence's too.
    Tween(const TweenHandle& other) { static_cast<TweenHandle&>(*this) = other; }
};

}  // namespace engine
