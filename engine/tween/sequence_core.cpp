/*
 * Plays a timeline by moving a play head over items sorted by start time, sending nested tweens to
 * their local time and firing the callbacks it crosses. ApplyAt turns a loop and a position into a
 * target, catches up on loops passed since the last call, and leaves the movement within a loop to
 * Render. rendered_, rendered_loop_ and at_loop_start_ remember where the last call stopped, so
 * they must change together with the children.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/mathf.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {

namespace {
// Loops a single frame renders in full before it jumps over the rest.
constexpr int kFullLoopsPerMove = 3;
}  // namespace

bool SequenceCore::Add(TweenCore* tween, float at) {
    TweenManager& m = TweenManager::Get();
    if (startup_done) {
        m.Warn("A sequence that has started cannot take more tweens");
        return false;
    }
    if (!tween || tween->killed) {
        m.Warn("An inactive tween cannot be added to a sequence");
        return false;
    }
    if (tween->parent) {
        m.Warn("A tween can be in one sequence only");
        return false;
    }
    if (tween->ever_moved || tween->delay_elapsed > 0.0f) {
        m.Warn("A tween that has already started playing cannot be added to a sequence");
        return false;
    }
    // The tween has no parent at this point, so a match can only be the outermost sequence of this
    // chain.
    for (SequenceCore* s = this; s; s = s->parent) {
        if (s == tween) {
            m.Warn("A sequence cannot contain itself");
            return false;
        }
    }
    // An endless tween has no finite end to place on the timeline.
    if (tween->loops < 0) {
        m.Warn("A tween with endless loops plays one loop inside a sequence");
        tween->loops = 1;
    }
    // A speed-based tween learns its duration from its start values, so it takes them now.
    if (tween->speed_based && !tween->startup_done && !tween->EnsureStartup()) return false;
    tween->parent = this;
    tween->playing = true;
    // The delay moves into the start time and is then cleared so that it is not waited for twice:
    // at 1.0 with a delay of 0.5 and a length of 2, the item runs from 1.5 to 3.5.
    const float start = at + tween->delay;
    tween->delay = 0.0f;
    tween->delay_complete = true;
    Insert({tween, {}, start, start + tween->FullDuration()});
    last_start = at;
    m.MarkDirty();  // leaves the top-level update list
    return true;
}

void SequenceCore::AddCallback(TweenCallback callback, float at) {
    if (startup_done) {
        TweenManager::Get().Warn("A sequence that has started cannot take more callbacks");
        return;
    }
    Insert({nullptr, std::move(callback), at, at});
    last_start = at;
}

void SequenceCore::Insert(Item item) {
    duration = std::max(duration, item.end);
    // upper_bound lands after equal starts, which keeps them in the order added; Render relies on
    // this sorting to stop early.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

void SequenceCore::Shift(float seconds) {
    for (Item& i : items_) {
        i.start += seconds;
        i.end += seconds;
    }
    last_start += seconds;
    duration += seconds;
}

void SequenceCore::Render(float to) {
    const float from = rendered_;
    const std::uint32_t my_epoch = epoch;
    if (to >= from) {
        for (Item& item : items_) {
            // Sorted by start, so nothing later can be due yet.
            if (item.start > to) break;
            if (TweenCore* t = item.tween) {
                if (t->dead || from > item.end || (from == item.end && t->complete)) continue;
                // An item from 1 to 3 gets local time 1 when the head is at 2, and stays at 2 once
                // the head is past 3.
                t->NestedGoto(std::min(to, item.end) - item.start);
            } else if (item.start > from || (at_loop_start_ && item.start == from)) {
                if (!quiet && !dead) Lifecycle::Call(item.callback);
            }
            // A callback may have ended or rewound this sequence; leaving here keeps the old `to`
            // from overwriting rendered_.
            if (Stopped(my_epoch)) return;
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.start > from) continue;
            if (TweenCore* t = item.tween) {
                if (t->dead || to > item.end) continue;
                t->NestedGoto(std::max(to - item.start, 0.0f));
            } else if (to < item.start) {
                if (!quiet && !dead) Lifecycle::Call(item.callback);
            }
            if (Stopped(my_epoch)) return;
        }
    }
    rendered_ = to;
    at_loop_start_ = false;
}

void SequenceCore::RewindChildren() {
    // Backwards, so that when several tweens share a target the earliest one writes its start
    // value last.
    for (size_t i = items_.size(); i-- > 0;)
        if (TweenCore* t = items_[i].tween) t->NestedRewind();
    rendered_ = 0.0f;
    at_loop_start_ = true;
}

void SequenceCore::RewindValues() {
    RewindChildren();
    rendered_loop_ = 0;
    completed_loops = 0;
    position = 0.0f;
    complete = false;
}

void SequenceCore::ApplyAt(int loop, float pos, bool done) {
    const float d = duration;
    const bool yoyo = loop_type == LoopType::Yoyo;
    // When done, the last loop is shown at its end rather than the start of one beyond it.
    const int k = done && loops > 0 ? loops - 1 : loop;
    float t = d > 0.0f ? pos / d : 1.0f;
    if (yoyo && (k & 1)) t = 1.0f - t;
    // The clamp keeps an ease that overshoots from pushing the head off the timeline. In a
    // backward yoyo loop of 4 seconds, position 1 with a linear ease gives 3.
    const float target = Mathf::Clamp(EvaluateEase(ease, t, overshoot, period) * d, 0.0f, d);
    const std::uint32_t my_epoch = epoch;

    if (k < rendered_loop_) RewindChildren(), rendered_loop_ = 0;  // moved back: replay from the start
    for (int passes = 0; rendered_loop_ < k; ++passes) {
        // Finish the loop under way, then begin the next one.
        if (passes < kFullLoopsPerMove || rendered_loop_ == k - 1) {
            Render(yoyo && (rendered_loop_ & 1) ? 0.0f : d);
            if (Stopped(my_epoch)) return;
        }
        ++rendered_loop_;
        // Odd yoyo loops start at the end and run back, so the children stay put; other loop types
        // return them to their start values.
        if (yoyo) {
            const bool forwards = !(rendered_loop_ & 1);
            rendered_ = forwards ? 0.0f : d;
            at_loop_start_ = forwards;
        } else {
            RewindChildren();
        }
    }
    Render(target);
}

void SequenceCore::OnKilled(bool silent) {
    for (Item& item : items_) {
        TweenCore* t = item.tween;
        if (!t || t->killed) continue;
        if (silent || t->dead || !t->Alive()) {
            t->Die();
            continue;
        }
        // Marked before its callback runs, so a nested kill during that callback skips it; the new
        // epoch stops a render still under way in it.
        t->killed = true;
        ++t->epoch;
        t->OnKilled(false);
        t->Fire(&TweenExtras::on_kill);
    }
}

}  // namespace engine::detail
