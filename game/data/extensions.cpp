/*
 * Looks up animation clips and event times by name, and builds and stops looping scale tweens. The
 * lookups answer a missing animator, controller or clip with null or 0, so their results can be
 * chained without a guard in between. PlayScaleAnimation goes through RectScaleAnimation to
 * detail::Pulse; the middle step tags the sequence with the transform's instance id, which is how
 * StopScaleAnimation finds it later without a handle.
 */
#include "game/data/extensions.h"

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "game/data/log.h"

namespace game::Extensions {

using engine::Tweens;

engine::AnimationClip* Extensions::GetClip(const engine::Animator* animator, const std::string& clipName) {
    if (!animator || !animator->RuntimeAnimatorController()) return nullptr;
    for (engine::AnimationClip* clip : animator->RuntimeAnimatorController()->AnimationClips())
        if (clip && clip->Name() == clipName) return clip;
    return nullptr;
}

float Extensions::GetClipLen(const engine::Animator* animator, const std::string& clipName) {
    const engine::AnimationClip* clip = GetClip(animator, clipName);
    return clip ? clip->Length() : 0;
}

float Extensions::GetTimeBetweenAnimationEvents(const engine::AnimationClip* clip, const std::string& eventAFuncName,
                                                const std::string& eventBFuncName) {
    if (!clip) return 0;
    const auto& events = clip->Events();
    if (events.size() < 2) {
        Log::Warning("There are not enough events in " + clip->Name() + " for determining the time interval.");
        return 0;
    }
    // Returns a pointer into the clip's own event list, so it is used only while events is in
    // scope; with repeated function names the earliest entry in the list wins.
    auto find = [&](const std::string& name) -> const engine::AnimationEvent* {
        for (const auto& e : events)
            if (e.functionName == name) return &e;
        return nullptr;
    };
    const engine::AnimationEvent* a = find(eventAFuncName);
    const engine::AnimationEvent* b = find(eventBFuncName);
    // The absolute difference makes the order of the two names irrelevant: events at 0.5 and 1.25
    // give 0.75 either way.
    if (a && b) return std::fabs(a->time - b->time);
    if (!a) Log::Warning("There is no event with " + eventAFuncName + " functionName.");
    if (!b) Log::Warning("There is no event with " + eventBFuncName + " functionName.");
    return 0;
}

void Extensions::KillIfPlaying(engine::TweenHandle tween, bool complete) {
    if (tween.IsActive() && !tween.IsComplete()) tween.Kill(complete);
}

engine::Sequence Extensions::PlayScaleAnimation(const engine::Component* button, float time, float scaleFactor) {
    return RectScaleAnimation(button ? button->GetTransform() : nullptr, time, scaleFactor);
}

engine::Sequence Extensions::RectScaleAnimation(engine::Transform* rect, float time, float scaleFactor) {
    engine::Sequence pulse = detail::Pulse(rect, time, scaleFactor);
    // An empty sequence from a null rect is returned untouched, since there is no instance id to
    // tag it with.
    if (rect) pulse.SetEase(engine::Ease::Linear).SetId(rect->GetInstanceID());
    return pulse;
}

void Extensions::StopScaleAnimation(const engine::Component* button) {
    // Kills by id, so it reaches pulses made by RectScaleAnimation but not those taken straight
    // from detail::Pulse, which carry no id.
    if (button) Tweens::Kill(engine::TweenId(button->GetTransform()->GetInstanceID()), false);
}

namespace detail {

engine::Sequence Pulse(engine::Transform* rect, float time, float scaleFactor) {
    if (!rect) return {};
    // Read once, and the four targets are absolute sizes derived from it, so a pulse begun while
    // the transform is already scaled takes that size as its base.
    const engine::Vector3 start = rect->LocalScale();
    const float step = time / 4;
    auto scale = [&](const engine::Vector3& to) { return Tweens::Scale(rect, to, step).SetEase(engine::Ease::Linear); };
    engine::Sequence pulse = Tweens::NewSequence();
    // With time 2 and scaleFactor 0.2 the steps last 0.5 each and go to 1.2, 1, 0.8 and 1 times
    // start. Ending on start lets the restart continue without a jump.
    pulse.Append(scale(start * (1 + scaleFactor)))
        .Append(scale(start))
        .Append(scale(start * (1 - scaleFactor)))
        .Append(scale(start))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(rect);
    return pulse;
}

}  // namespace detail

}  // namespace game::Extensions
