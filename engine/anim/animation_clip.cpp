/*
 * Keeps a clip's events sorted by time, with a parallel list of bare times for the playback
 * window.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(const std::string& name, float length, bool loop) : loop_(loop) {
    SetName(name);
    SetLength(length);
}

void AnimationClip::AddEvent(AnimationEvent e) {
    e.time = std::clamp(e.time, 0.0f, length_);
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& other) { return t < other.time; });
    // Both lists take the same index; this one goes first because the next insert invalidates the
    // iterator and moves the event away.
    event_times_.insert(event_times_.begin() + (at - events_.begin()), e.time);
    events_.insert(at, std::move(e));
}

}  // namespace engine
