/*
 * Plays queued skeleton animations on numbered tracks and poses a skeleton from them. SetAnimation
 * and AddAnimation put entries on a track, Update moves their time on and fires the listeners, and
 * Apply turns the current times into bone transforms and slot attachments. Listeners may change
 * the tracks while a step is running, so a track's slot is updated before End or Start fires, and
 * the stepping code compares the slot with the entry it was working on before it goes on.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/event_window.h"
#include "engine/core/debug.h"

namespace engine {

namespace {

// An entry handing over to its successor inside the same step can chain; a chain of entries
// without length ends after this many.
constexpr int kMaxHandOversPerStep = 16;

}  // namespace

// With a duration of 1 and a track time of 2.5, a looping entry reads 0.5 and a non-looping one
// stays at 1. A looping entry exactly at a pass end reads 0 again.
float TrackEntry::AnimationTime() const {
    const float d = AnimationEnd();
    if (loop_ && d > 0) return std::fmod(track_time_, d);
    return std::min(track_time_, d);
}

// On success the track list has grown to hold the index, so callers may use tracks_[track] without
// a check. On failure it returns null and the tracks are untouched.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const std::string& animation, bool loop) {
    if (track < 0) {
        Debug::LogError("AnimationState: track index must be 0 or more: " + std::to_string(track));
        return nullptr;
    }
    const SkeletonData::Animation* anim = data_->FindAnimation(animation);
    if (!anim) {
        Debug::LogError("AnimationState: animation not found: " + animation);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = anim;
    e->track_ = track;
    e->loop_ = loop;
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return e;
}

void AnimationState::FireStart(TrackEntry* e) {
    e->Start.Invoke(e);
    Start.Invoke(e);
}

void AnimationState::FireEnd(TrackEntry* e) {
    e->End.Invoke(e);
    End.Invoke(e);
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    // This copy keeps the old entry alive through its End listeners, after the slot has let go of
    // it.
    std::shared_ptr<TrackEntry> old = tracks_[track];
    tracks_[track] = entry;
    if (old) {
        old->next_ = nullptr;  // what was queued behind it never starts
        FireEnd(old.get());
    }
    // An End listener may have put another entry on the track; then this one never reports a
    // start.
    if (tracks_[track] == entry) FireStart(entry.get());
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto e = NewEntry(track, animation, loop);
    if (e) SetCurrent(track, e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         float delay) {
    auto e = NewEntry(track, animation, loop);
    if (!e) return nullptr;
    std::shared_ptr<TrackEntry> last = tracks_[track];
    if (!last) {
        // Nothing precedes the entry, so the delay becomes a wait before its own time runs. It is
        // current, and reports its start, at once.
        e->delay_ = std::max(0.0f, delay);
        SetCurrent(track, e);
        return e;
    }
    while (last->next_) last = last->next_;
    if (delay <= 0) {
        // From the end of the pass the last entry is in (or its only pass).
        const float duration = last->AnimationEnd();
        // For a looping entry of 2 seconds at track time 5, the current pass ends at 2 * (1 + 2) =
        // 6, so a delay of -0.5 hands over at 5.5. A non-looping entry that is already past its
        // end hands over from where it is now.
        if (duration > 0)
            delay += last->loop_ ? duration * (1 + std::floor(last->track_time_ / duration))
                                 : std::max(duration, last->track_time_);
        else
            delay = last->track_time_;
    }
    e->delay_ = delay;
    last->next_ = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    std::shared_ptr<TrackEntry> old = std::move(tracks_[track]);
    tracks_[track] = nullptr;
    // Dropping the link discards the queue, even if a caller still holds the cleared entry.
    old->next_ = nullptr;
    FireEnd(old.get());
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
    delta *= time_scale_;
    // The count is read again on each turn, so a track that a listener adds during the loop is
    // stepped in this call too.
    for (int i = 0; i < TrackCount(); ++i) UpdateTrack(i, delta);
}

bool AnimationState::FirePassed(int track, const std::shared_ptr<TrackEntry>& e, float from, float to,
                                bool include_from) {
    const SkeletonData::Animation& anim = *e->animation_;
    const size_t events = anim.events.size();
    return ForEachPassedTime(anim.marks, anim.duration, e->loop_, {from, to, include_from}, [&](size_t i) {
        // The marks are indexed with the skeleton events first; an index past them stands for the
        // end of a pass.
        if (i < events) {
            e->Event.Invoke(e.get(), &anim.events[i]);
            Event.Invoke(e.get(), &anim.events[i]);
        } else {
            e->Complete.Invoke(e.get());
            Complete.Invoke(e.get());
        }
        return tracks_[track] == e;
    });
}

// Each turn of the loop steps the current entry up to its hand-over, its track end or the end of
// the step, whichever comes first. After a hand-over the loop runs again for the successor with
// the time left.
void AnimationState::UpdateTrack(int track, float delta) {
    for (int hop = 0; hop < kMaxHandOversPerStep; ++hop) {
        std::shared_ptr<TrackEntry> e = tracks_[track];
        if (!e) return;
        float d = delta * e->time_scale_;
        if (e->delay_ > 0) {
            e->delay_ -= d;
            if (e->delay_ > 0) return;
            // What the wait did not use up plays: a delay of 0.1 and a step of 0.3 leave 0.2.
            d = -e->delay_;
            e->delay_ = 0;
        }
        const float from = e->track_time_;
        const float to = from + d;
        std::shared_ptr<TrackEntry> next = e->next_;
        const float hand_at = next ? next->delay_ : std::numeric_limits<float>::infinity();
        const float stop_at = std::min(hand_at, e->track_end_);
        const bool stops = to >= stop_at;
        // A stop point that is already behind the entry does not move its time back; it hands over
        // where it stands.
        const float until = stops ? std::max(from, stop_at) : to;
        const bool include_from = !e->stepped_;
        // Stored before the listeners run, so they read the new track time.
        e->track_time_ = until;
        e->stepped_ = true;
        if (!FirePassed(track, e, from, until, include_from) || !stops) return;

        if (tracks_[track] != e) return;
        if (next && hand_at <= e->track_end_) {
            // Divided by this entry's scale because the successor applies its own. At scale 2, a
            // step of 0.3 from 0.9 reaches 1.5; with a hand-over at 1.0, the 0.5 too much is 0.25
            // seconds of step.
            const float leftover = e->time_scale_ != 0 ? (to - until) / e->time_scale_ : 0;
            e->next_ = nullptr;
            // The queued delay counted from the predecessor's start; left in place, it would now
            // hold the successor back as a wait.
            next->delay_ = 0;
            tracks_[track] = next;
            FireEnd(e.get());
            if (tracks_[track] != next) return;
            FireStart(next.get());
            if (tracks_[track] != next) return;
            delta = leftover;  // the rest of the step belongs to the successor
            continue;
        }
        tracks_[track] = nullptr;
        FireEnd(e.get());
        return;
    }
}

// Bone values are computed from the setup pose and not from the current one, so where two tracks
// move the same bone, the later track replaces the earlier one's result.
void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    auto& bones = skeleton.Bones();
    auto& slots = skeleton.Slots();
    for (const auto& e : tracks_) {
        if (!e || e->delay_ > 0) continue;
        const SkeletonData::Animation& anim = *e->animation_;
        const float t = e->AnimationTime();
        for (const auto& tl : anim.bones) {
            if (tl.bone >= static_cast<int>(bones.size())) continue;
            // The key pair around t, held at either end.
            auto after = std::upper_bound(tl.keys.begin(), tl.keys.end(), t,
                                          [](float time, const SkeletonData::BoneKey& k) { return time < k.time; });
            // Before the first key and after the last, both ends are the same key, so the span is
            // 0 and that key holds. Between keys at 1 and 3, a time of 1.5 gives f = 0.25.
            const auto& k1 = after == tl.keys.end() ? tl.keys.back() : *after;
            const auto& k0 = after == tl.keys.begin() ? k1 : *(after - 1);
            const float span = k1.time - k0.time;
            const float f = span > 0 ? (t - k0.time) / span : 0;
            auto lerp = [f](float a, float b) { return a + (b - a) * f; };
            Skeleton::Bone& b = bones[tl.bone];
            b.x = b.data->x + lerp(k0.x, k1.x);
            b.y = b.data->y + lerp(k0.y, k1.y);
            b.rotation = b.data->rotation + lerp(k0.rotation, k1.rotation);
            // Scale keys multiply the setup scale, while position and rotation keys are added to
            // theirs.
            b.scaleX = b.data->scaleX * lerp(k0.scaleX, k1.scaleX);
            b.scaleY = b.data->scaleY * lerp(k0.scaleY, k1.scaleY);
        }
        // Attachment keys act when playback passes them, so an attachment set by code holds
        // until the animation's next key for that slot.
        ForEachPassedTime(anim.attachmentTimes, anim.duration, e->loop_,
                          {e->applied_time_, e->track_time_, !e->applied_}, [&](size_t i) {
                              const auto& key = anim.attachmentKeys[i];
                              if (key.slot < static_cast<int>(slots.size())) slots[key.slot].attachment = key.name;
                              return true;
                          });
        // The next call's window starts here, so a key already acted on does not overwrite an
        // attachment set since.
        e->applied_time_ = e->track_time_;
        e->applied_ = true;
    }
}

}  // namespace engine
