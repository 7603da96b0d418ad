/*
 * Reads the lengths of the hand's clips, puts clips on a skeleton and kills tweens for the
 * gestures. The lengths are static and shared, so Init has to run before a gesture builds tweens
 * from them. Clip changes pass through SetSkeletonAnimation, which calls SetClips at once or from
 * a delayed call.
 */
#include "game/laboratory/tutorial/finger_utils.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/debug.h"
#include "engine/tween/tweens.h"

namespace game::QLM_Tutorials {

void FingerUtils::Init(const engine::SkeletonData* data) {
    // One clip is measured for a whole group, here Swipe_Up for the swipes and below Zoom_In,
    // Twist_ClockWise and Point_Up for theirs. The length fits the other clips of a group only if
    // they last as long.
    SWIPE_ANIM_LEENGTH = GetAnimLength(data, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(data, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(data, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(data, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(data, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(data, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(data, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(data, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(data, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(data, "Wipe");
}

void FingerUtils::ResetLengths() {
    SWIPE_ANIM_LEENGTH = TAP_ANIM_LENGTH = TAP_DOWN_ANIM_LENGTH = TAP_UP_ANIM_LENGTH = SHAKE_ANIM_LENGTH = 0;
    ZOOM_ANIM_LENGTH = DOUBLE_TAP_ANIM_LENGTH = TWIST_ANIM_LENGTH = POINT_ANIM_LENGTH = WIPE_ANIM_LENGTH = 0;
}

float FingerUtils::GetAnimLength(const engine::SkeletonData* data, const std::string& clip) {
    if (!data) {
        engine::Debug::LogError(kNotInitialised);
        return 0;
    }
    if (const auto* animation = data->FindAnimation(clip)) return animation->duration;
    engine::Debug::LogError("FingerUtils: the hand has no clip \"" + clip + "\"");
    return 0;
}

namespace {

void SetClips(engine::SkeletonAnimation* skeleton, const std::string& clip1, const std::string& clip2, bool loop) {
    // An empty first name leaves the track as it is, even when a second clip is given.
    if (clip1.empty()) return;
    engine::AnimationState* state = skeleton->GetAnimationState();
    if (!state) return;
    // With Tap_Down, Tap_Down_Idle and loop true, the first clip plays once and the second
    // repeats. With an empty second name, the first clip itself repeats.
    state->SetAnimation(0, clip1, loop && clip2.empty());
    if (!clip2.empty()) state->AddAnimation(0, clip2, loop, 0);
}

}  // namespace

void FingerUtils::SetSkeletonAnimation(engine::SkeletonAnimation* skeleton, const std::string& clip1,
                                       const std::string& clip2, bool delay, float delayFrom, float delayTo,
                                       bool loop) {
    if (!skeleton) {
        engine::Debug::Log("SetAnimation: Anim is null");
        return;
    }
    if (delay) {
        const float d = engine::Random::Range(delayFrom, delayTo);
        // The skeleton may be gone when the delay ends, so the lambda holds a Ref and checks it.
        // The names are captured by value because the parameters are references that may no longer
        // be valid by then.
        engine::Ref<engine::SkeletonAnimation> target(skeleton);
        engine::Tweens::DelayedCall(
            d, [target, clip1, clip2] { if (auto* s = target.Get()) SetClips(s, clip1, clip2, false); }, true)
            .SetLink(skeleton);
        return;
    }
    SetClips(skeleton, clip1, clip2, loop);
}

std::shared_ptr<engine::TrackEntry> FingerUtils::SetAnimationAtRandomFrame(engine::AnimationState* state, int track,
                                                                           const std::string& clip, bool loop) {
    if (!state) return nullptr;
    std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(track, clip, loop);
    // The range ends at the entry's own end time, so a clip of 2 seconds starts somewhere between
    // 0 and 2.
    if (entry) entry->SetTrackTime(engine::Random::Range(0.0f, entry->AnimationEnd()));
    return entry;
}

void FingerUtils::KillAndClear(engine::TweenHandle tween) {
    // The handle is taken by value, so the caller's own handle is not reset; check IsActive before
    // using it again, as DragNDrop::Pause does.
    if (tween.IsActive()) tween.Kill(false);
}

}  // namespace game::QLM_Tutorials
