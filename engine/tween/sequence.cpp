/*
 * Builds a sequence's timeline by turning each fluent call into a start time and handing it to the
 * SequenceCore behind the handle. Calls on a dead or started sequence change nothing but still
 * return the handle, so a chain carries on. Placement rests on two values of the core: duration,
 * the end of the timeline, and last_start, which Join uses.
 */
#include "engine/tween/sequence.h"

#include <cmath>

#include "engine/tween/handle_access.h"
#include "engine/tween/sequence_core.h"

namespace engine {

using detail::HandleAccess;
using detail::SequenceCore;
using detail::TweenManager;

namespace {

// A dead handle gives null without a warning; only a started sequence warns.
SequenceCore* Open(const TweenHandle& h) {
    auto* s = static_cast<SequenceCore*>(HandleAccess::Core(h));  // a Sequence handle is only made for one
    if (s && s->startup_done) {
        TweenManager::Get().Warn("A sequence that has started cannot change");
        return nullptr;
    }
    return s;
}

bool FiniteTime(float time, const char* what) {
    if (std::isfinite(time)) return true;
    TweenManager::Get().Error(std::string(what) + " must be a finite number of seconds; it was ignored");
    return false;
}

}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceCore* s = Open(*this)) s->Add(HandleAccess::Core(tween), s->duration);
    return *this;
}

// last_start leaves out the previous tween's delay: if that was appended at 1.0 with a delay of
// 0.2, it moves from 1.2 but the joined one is placed at 1.0.
Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceCore* s = Open(*this)) s->Add(HandleAccess::Core(tween), s->last_start);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    if (!FiniteTime(time, "An insertion time")) return *this;
    if (SequenceCore* s = Open(*this)) s->Add(HandleAccess::Core(tween), time > 0.0f ? time : 0.0f);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    SequenceCore* s = Open(*this);
    detail::TweenCore* t = HandleAccess::Core(tween);
    if (!s || !t) return *this;
    // Make room first, then take back the room if the tween is refused.
    const float room = t->delay + t->FullDuration();
    if (!std::isfinite(room)) {
        s->Add(t, 0.0f);  // endless loops: Add shortens them to one loop and warns
        return *this;
    }
    // With a delay of 0.5 and a length of 1, everything moves 1.5 later and the new tween fills
    // 0.5 to 1.5.
    s->Shift(room);
    if (!s->Add(t, 0.0f)) s->Shift(-room);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!FiniteTime(seconds, "An interval")) return *this;
    if (SequenceCore* s = Open(*this)) {
        // The gap is no item, just a longer duration; a Join after it starts where the gap starts.
        s->last_start = s->duration;
        s->duration += seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!FiniteTime(seconds, "An interval")) return *this;
    if (SequenceCore* s = Open(*this)) s->Shift(seconds > 0.0f ? seconds : 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceCore* s = Open(*this)) s->AddCallback(std::move(callback), s->duration);
    return *this;
}

// A time past the current end lengthens the timeline to reach the callback.
Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (!FiniteTime(time, "A callback time")) return *this;
    if (SequenceCore* s = Open(*this)) s->AddCallback(std::move(callback), time > 0.0f ? time : 0.0f);
    return *this;
}

}  // namespace engine
