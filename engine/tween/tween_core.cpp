/*
 * Runs the clock of a tween and turns each move into a written value plus callbacks. Advance,
 * Goto, Complete and NestedGoto work out a loop count and a position and hand them to MoveTo,
 * which stores them, calls ApplyAt and fires the callbacks. Start-up runs lazily before the first
 * move. Moves, rewinds and kills raise the epoch, so an outer MoveTo whose callback caused one
 * gives up its remaining steps. Goto, Kill and the other top-level controls open a manager Scope,
 * while Advance relies on its caller's.
 */
#include "engine/tween/tween_core.h"

#include <cmath>
#include <limits>

#include "engine/core/lifecycle.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {

namespace {
// A frame that spans more loops than this (a tiny duration, a hitch) skips the surplus.
constexpr double kMaxLoopsPerMove = 1 << 20;
}  // namespace

float SpeedToDuration(float distance, float speed) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        TweenManager::Get().Error("A speed-based tween needs a positive speed; it completes at once");
        return 0.0f;
    }
    return distance / speed;
}

TweenCore::TweenCore() {
    const TweenManager& m = TweenManager::Get();
    ease = m.default_ease;
    auto_kill = m.default_auto_kill;
}

TweenExtras& TweenCore::Extras() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
}

bool TweenCore::Alive() const {
    if (subject && !Object::Resolve(subject)) return false;
    if (target && target != subject && !Object::Resolve(target)) return false;
    if (owner && !Object::Resolve(owner)) return false;
    return true;
}

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
}

float TweenCore::Elapsed(bool include_loops) const {
    // A finished tween counts its last loop in completed_loops while position still rests at the
    // end, so the plain sum would count that loop twice: 3 loops of 2 seconds would give 8 instead
    // of 6.
    if (complete) return include_loops ? FullDuration() : duration;
    return position + (include_loops ? duration * static_cast<float>(completed_loops) : 0.0f);
}

void TweenCore::Fire(TweenCallback TweenExtras::*which) {
    if (!extras || quiet || dead) return;
    TweenCallback& slot_ref = extras.get()->*which;
    if (!slot_ref) return;
    // Moved out while it runs, so that a callback that replaces itself does not destroy the
    // function it is running in.
    TweenCallback fn = std::move(slot_ref);
    slot_ref = nullptr;
    Lifecycle::Call(fn);
    // Read again because the callback may have stored a new function here; the old one goes back
    // only if the field is still empty.
    TweenCallback& after = extras.get()->*which;
    if (!after) after = std::move(fn);
}

void TweenCore::FireWaypoint(int index) {
    if (!extras || quiet || dead || !extras->on_waypoint_change) return;
    WaypointCallback fn = std::move(extras->on_waypoint_change);
    extras->on_waypoint_change = nullptr;
    Lifecycle::Call([&] { fn(index); });
    if (!extras->on_waypoint_change) extras->on_waypoint_change = std::move(fn);
}

bool TweenCore::RunStartup() {
    if (!Alive()) {
        Die();
        return false;
    }
    startup_done = true;
    Startup();
    if (!std::isfinite(duration) || duration < 0.0f) duration = 0.0f;
    return true;
}

// With duration 2 and 3 loops, time 5 gives 2 loops and position 1, while time 6 reaches the loop
// count and gives 3 loops, position 2 and done.
void TweenCore::Locate(double time, int& new_loops, float& pos, bool& done) const {
    done = false;
    if (duration <= 0.0f) {
        // With no length to divide by, an endless tween counts one more loop per move.
        new_loops = loops < 0 ? completed_loops + 1 : loops;
        pos = 0.0f;
        done = loops >= 0;
        return;
    }
    if (time < 0) time = 0;
    double whole = std::floor(time / duration);
    if (whole > kMaxLoopsPerMove) whole = kMaxLoopsPerMove;
    new_loops = static_cast<int>(whole);
    pos = static_cast<float>(time - whole * duration);
    if (pos < 0.0f) pos = 0.0f;
    if (pos > duration) pos = duration;
    if (loops >= 0 && new_loops >= loops) {
        new_loops = loops;
        pos = duration;
        done = true;
    }
}

bool TweenCore::MoveToTime(double time) {
    int new_loops;
    float pos;
    bool done;
    Locate(time, new_loops, pos, done);
    return MoveTo(new_loops, pos, done);
}

bool TweenCore::MoveTo(int new_loops, float pos, bool done) {
    const std::uint32_t my_epoch = ++epoch;
    if (!EnsureStartup()) return false;
    const bool was_complete = complete;
    const int previous_loops = completed_loops;
    completed_loops = new_loops;
    position = pos;
    complete = done;
    ever_moved = true;
    if (!started) {
        started = true;
        Fire(&TweenExtras::on_start);
        if (Stopped(my_epoch)) return false;
        Fire(&TweenExtras::on_play);
        if (Stopped(my_epoch)) return false;
    }
    if (!Alive()) {  // a callback may have destroyed the target
        Die();
        return false;
    }
    ApplyAt(new_loops, pos, done);
    if (Stopped(my_epoch)) return false;
    Fire(&TweenExtras::on_update);
    if (Stopped(my_epoch)) return false;
    // Moving from loop 1 to loop 3 fires this twice; a move backwards leaves the range empty and
    // fires nothing.
    for (int i = previous_loops; i < new_loops; ++i) {
        Fire(&TweenExtras::on_step_complete);
        if (Stopped(my_epoch)) return false;
    }
    if (done && !was_complete) {
        Fire(&TweenExtras::on_complete);
        if (Stopped(my_epoch)) return false;
        // A tween inside a sequence is left unkilled, because NestedGoto ignores killed tweens and
        // a replay would skip it.
        if (auto_kill && !parent) Kill(false);
    }
    return !killed;
}

void TweenCore::ApplyAt(int loop, float pos, bool done) {
    // A finished tween has a loop count equal to loops, yet its value belongs to the last loop
    // played. Two Yoyo loops give k = 1 and so end on t = 0; three Incremental loops give k = 2,
    // the two changes already added.
    const int k = done && loops > 0 ? loops - 1 : loop;
    float t = duration > 0.0f ? pos / duration : 1.0f;
    if (loop_type == LoopType::Yoyo && (k & 1)) t = 1.0f - t;
    Apply(EvaluateEase(ease, t, overshoot, period), loop_type == LoopType::Incremental ? k : 0);
}

void TweenCore::RewindValues() {
    if (!startup_done || dead || !Alive()) return;
    quiet = true;
    completed_loops = 0;
    position = 0.0f;
    complete = false;
    ApplyAt(0, 0.0f, false);
    quiet = false;
}

void TweenCore::Advance(float dt) {
    if (!delay_complete) {
        delay_elapsed += dt;
        if (delay_elapsed < delay) return;
        // Time beyond the delay is carried into the tween: delay 0.5, elapsed 0.4 and a step of
        // 0.3 leave 0.2 to play.
        dt = delay_elapsed - delay;
        delay_elapsed = delay;
        delay_complete = true;
    }
    // Must come before duration is read, which holds a speed until start-up when the tween is
    // speed-based.
    if (!EnsureStartup()) return;
    const float ahead = position + dt;
    if (ahead < duration) {  // the usual frame: still within this loop
        MoveTo(completed_loops, ahead, false);
        return;
    }
    int new_loops;
    float pos;
    bool done;
    Locate(static_cast<double>(position) + dt, new_loops, pos, done);
    // Locate counted from the start of the current loop, so the loops already done are added: 1
    // done, position 0.5, step 2 and duration 1 give 3. For a zero duration its count is already
    // absolute.
    if (duration > 0.0f) {
        new_loops += completed_loops;
        if (loops >= 0 && new_loops >= loops) {
            new_loops = loops;
            pos = duration;
            done = true;
        }
    }
    MoveTo(new_loops, pos, done);
}

void TweenCore::Goto(float time, bool and_play) {
    if (killed || !std::isfinite(time)) return;
    TweenManager::Scope scope;
    delay_complete = true;
    delay_elapsed = delay;
    if (!EnsureStartup()) return;
    playing = and_play;
    MoveToTime(time);
}

void TweenCore::Complete() {
    if (killed || loops < 0 || (complete && startup_done)) return;
    TweenManager::Scope scope;
    delay_complete = true;
    delay_elapsed = delay;
    if (!EnsureStartup()) return;
    MoveTo(loops, duration, true);
}

void TweenCore::Rewind(bool include_delay) {
    if (killed) return;
    TweenManager::Scope scope;
    ++epoch;
    playing = false;
    RewindValues();
    // Repeated here because RewindValues returns early when start-up has not run or an object is
    // gone.
    completed_loops = 0;
    position = 0.0f;
    complete = false;
    started = false;
    delay_elapsed = include_delay ? 0.0f : delay;
    delay_complete = delay_elapsed >= delay;
}

void TweenCore::Restart(bool include_delay) {
    if (killed) return;
    TweenManager::Scope scope;  // keeps this alive past Rewind's own scope
    Rewind(include_delay);
    if (!killed) playing = true;
}

void TweenCore::Play() {
    if (killed || playing || complete) return;
    TweenManager::Scope scope;
    playing = true;
    // Before the first move nothing fires here, since MoveTo raises on_play itself right after
    // on_start.
    if (started && delay_complete) Fire(&TweenExtras::on_play);
}

void TweenCore::Pause() {
    if (killed || !playing || complete) return;
    TweenManager::Scope scope;
    playing = false;
    Fire(&TweenExtras::on_pause);
}

void TweenCore::Kill(bool complete_first) {
    if (killed) return;
    TweenManager::Scope scope;
    if (!Alive()) return Die();
    if (complete_first && loops >= 0) {
        Complete();
        // Completing may already have killed it through auto_kill or a callback.
        if (killed) return;
    }
    killed = true;
    ++epoch;
    TweenManager::Get().MarkDirty();
    OnKilled(false);
    Fire(&TweenExtras::on_kill);
}

void TweenCore::Die() {
    // A tween that was killed but is not yet dead still passes, so that dead can block its
    // callbacks; it gets no warning.
    if (killed && dead) return;
    const bool was_killed = killed;
    killed = true;
    dead = true;
    ++epoch;
    TweenManager& m = TweenManager::Get();
    m.MarkDirty();
    OnKilled(true);
    if (!m.safe_mode && !was_killed) m.Warn("A tween's target was destroyed while it ran; the tween was killed");
}

void TweenCore::NestedGoto(float local_time) {
    if (killed) return;
    if (!Alive()) return Die();
    if (!EnsureStartup()) return;
    MoveToTime(local_time);
}

// Unlike Rewind, leaves the delay and playing alone; clearing started lets on_start fire again on
// the replay.
void TweenCore::NestedRewind() {
    if (killed) return;
    ++epoch;
    RewindValues();
    completed_loops = 0;
    position = 0.0f;
    complete = false;
    started = false;
}

}  // namespace engine::detail
