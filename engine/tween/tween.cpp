/*
 * Carries out handle calls by looking up the tween anew each time from an index and a generation,
 * and doing nothing, or answering false or 0, when it is gone. Playback controls go through
 * Controllable and timing setters through Unplaced, both of which refuse tweens inside a sequence;
 * queries and the remaining setters use Core directly. Most setters just store values that the
 * tween reads later, while DoFrom acts on the target at once.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/handle_access.h"
#include "engine/tween/path_tween.h"

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

// The pointer is good for the current call only; keep the handle, not the pointer, since the
// storage can pass to another tween.
TweenCore* TweenHandle::Core() const { return TweenManager::Get().Resolve(index_, generation_); }

// A dead tween gives null quietly, so only a nested one causes a warning.
TweenCore* TweenHandle::Controllable() const {
    TweenCore* t = Core();
    if (t && t->parent) {
        TweenManager::Get().Warn("A tween inside a sequence cannot be controlled on its own: control the sequence");
        return nullptr;
    }
    return t;
}

bool TweenHandle::IsActive() const { return Core() != nullptr; }

bool TweenHandle::IsPlaying() const {
    TweenCore* t = Core();
    return t && t->IsPlaying();
}

// False for a dead tween too, so waiting on this alone would never end once a tween auto-kills.
bool TweenHandle::IsComplete() const {
    TweenCore* t = Core();
    return t && t->complete;
}

float TweenHandle::Elapsed(bool include_loops) const {
    TweenCore* t = Core();
    return t ? t->Elapsed(include_loops) : 0.0f;
}

float TweenHandle::Duration(bool include_loops) const {
    TweenCore* t = Core();
    if (!t) return 0.0f;
    return include_loops ? t->FullDuration() : t->duration;
}

int TweenHandle::CompletedLoops() const {
    TweenCore* t = Core();
    return t ? t->completed_loops : 0;
}

int TweenHandle::Loops() const {
    TweenCore* t = Core();
    return t ? t->loops : 0;
}

// Reads 0 once the tween is in a sequence, because the delay has become part of its place on the
// timeline.
float TweenHandle::Delay() const {
    TweenCore* t = Core();
    return t ? t->delay : 0.0f;
}

bool TweenHandle::IsNested() const {
    TweenCore* t = Core();
    return t && t->parent;
}

void TweenHandle::Play() {
    if (TweenCore* t = Controllable()) t->Play();
}

void TweenHandle::Pause() {
    if (TweenCore* t = Controllable()) t->Pause();
}

void TweenHandle::TogglePause() {
    if (TweenCore* t = Controllable()) t->playing ? t->Pause() : t->Play();
}

void TweenHandle::Restart(bool include_delay) {
    if (TweenCore* t = Controllable()) t->Restart(include_delay);
}

void TweenHandle::Rewind(bool include_delay) {
    if (TweenCore* t = Controllable()) t->Rewind(include_delay);
}

void TweenHandle::Complete() {
    if (TweenCore* t = Controllable()) t->Complete();
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* t = Controllable()) t->Kill(complete);
}

void TweenHandle::Goto(float time, bool and_play) {
    if (TweenCore* t = Controllable()) t->Goto(time, and_play);
}

// The lambda holds a copy of the handle, so waiting on a temporary works. Both tests are needed:
// an auto-killed tween turns inactive, one with auto-kill off stays active but complete. An
// endless tween ends the wait only by being killed.
Yield TweenHandle::WaitForCompletion() const {
    return Until([h = *this] { return !h.IsActive() || h.IsComplete(); });
}

// With auto-kill off, completion does not end this wait.
Yield TweenHandle::WaitForKill() const {
    return Until([h = *this] { return !h.IsActive(); });
}

// --- Setters.

namespace {

// Timing that places a nested tween on its sequence's timeline is fixed once it is there.
TweenCore* Unplaced(TweenCore* t, const char* what) {
    // The sequence stored the start and end when the tween was added, so a later change here would
    // not reach them.
    if (t && t->parent) {
        TweenManager::Get().Warn(std::string(what) + " cannot change once the tween is in a sequence");
        return nullptr;
    }
    return t;
}

}  // namespace

void TweenHandle::DoSetDelay(float seconds) {
    TweenCore* t = Unplaced(Core(), "The delay");
    if (!t) return;
    if (!std::isfinite(seconds)) {
        TweenManager::Get().Error("A tween's delay must be a finite number; the delay was ignored");
        return;
    }
    t->delay = seconds > 0.0f ? seconds : 0.0f;
    // Measured against the time already waited: after 0.3 seconds, a new delay of 1 leaves 0.7 to
    // go, and one of 0.2 is already over.
    t->delay_complete = t->delay_elapsed >= t->delay;
}

void TweenHandle::DoSetEase(Ease ease, float overshoot, float period) {
    if (TweenCore* t = Core()) {
        t->ease = ease;
        t->overshoot = overshoot;
        t->period = period;
    }
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    TweenCore* t = Unplaced(Core(), "The loops");
    if (!t) return;
    // Leaves either −1 or a count of at least 1, so `loops > 0` elsewhere means a finite tween.
    t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    t->loop_type = type;
}

void TweenHandle::DoSetRelative(bool relative) {
    // Startup has already used the flag by then, so a late call is dropped without a warning.
    if (TweenCore* t = Core(); t && !t->startup_done) t->relative = relative;
}

void TweenHandle::DoFrom(bool relative) {
    TweenCore* t = Core();
    if (!t) return;
    TweenManager::Scope scope;  // the jump to the from-value writes the target now
    // Checked before MakeFrom, which reads and writes the target; if that is gone, the tween dies
    // instead.
    if (!t->Alive()) return t->Die();
    if (!t->MakeFrom(relative)) TweenManager::Get().Warn("This tween cannot play from a value; From was ignored");
}

void TweenHandle::DoSetSpeedBased(bool speed_based) {
    // Dropped quietly after startup, when the speed has already been turned into a duration.
    if (TweenCore* t = Unplaced(Core(), "Speed-basing"); t && !t->startup_done) t->speed_based = speed_based;
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (TweenCore* t = Core()) t->unscaled = unscaled;
}

void TweenHandle::DoSetId(TweenId id) {
    if (TweenCore* t = Core()) t->Extras().id = std::move(id);
}

void TweenHandle::DoSetTarget(Object* target) {
    // Holds the id rather than the pointer; null clears the target.
    if (TweenCore* t = Core()) t->target = target ? target->Id() : ObjectId{};
}

void TweenHandle::DoSetLink(Object* owner) {
    if (TweenCore* t = Core()) t->owner = owner ? owner->Id() : ObjectId{};
}

void TweenHandle::DoSetAutoKill(bool auto_kill) {
    if (TweenCore* t = Core()) t->auto_kill = auto_kill;
}

void TweenHandle::DoSetLookAhead(float look_ahead) {
    TweenCore* t = Core();
    if (!t) return;
    // Guards the cast below, which has no check of its own.
    if (!t->IsPath()) {
        TweenManager::Get().Warn("Only path moves can look ahead; SetLookAhead was ignored");
        return;
    }
    auto* path = static_cast<detail::PathTween*>(t);
    // Infinity or NaN switches turning off and puts 0.01 back. Finite values are clamped, so 0
    // becomes 0.0001 and 2 becomes 0.9999.
    path->orient = std::isfinite(look_ahead);
    path->look_ahead = Mathf::Clamp(std::isfinite(look_ahead) ? look_ahead : 0.01f, 0.0001f, 0.9999f);
}

// One slot for each event: a new callback replaces the old one, and an empty one removes it.
void TweenHandle::DoSetCallback(TweenCallback callback, TweenEvent event) {
    TweenCore* t = Core();
    if (!t) return;
    detail::TweenExtras& x = t->Extras();
    switch (event) {
        case TweenEvent::Start: x.on_start = std::move(callback); break;
        case TweenEvent::Play: x.on_play = std::move(callback); break;
        case TweenEvent::Update: x.on_update = std::move(callback); break;
        case TweenEvent::StepComplete: x.on_step_complete = std::move(callback); break;
        case TweenEvent::Pause: x.on_pause = std::move(callback); break;
        case TweenEvent::Complete: x.on_complete = std::move(callback); break;
        case TweenEvent::Kill: x.on_kill = std::move(callback); break;
    }
}

// Stored for any kind of tween, without the path check that DoSetLookAhead makes.
void TweenHandle::DoOnWaypointChange(WaypointCallback callback) {
    if (TweenCore* t = Core()) t->Extras().on_waypoint_change = std::move(callback);
}

}  // namespace engine
