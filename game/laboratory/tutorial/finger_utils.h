#pragma once
// The hand-tutorial kit's utility library: the hand's clip lengths (read by Init from the hand's
// skeleton data), clip setting on the hand's skeleton, tween kills, copies and shuffles.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace engine {
class AnimationState;
class SkeletonAnimation;
class SkeletonData;
class TrackEntry;
}  // namespace engine

namespace game::QLM_Tutorials {

class FingerUtils {
public:
    // Seconds; 0 until the first Init, then as the latest Init read them.
    static inline float SWIPE_ANIM_LEENGTH = 0;
    static inline float TAP_ANIM_LENGTH = 0;
    static inline float TAP_DOWN_ANIM_LENGTH = 0;
    static inline float TAP_UP_ANIM_LENGTH = 0;
    static inline float SHAKE_ANIM_LENGTH = 0;
    static inline float ZOOM_ANIM_LENGTH = 0;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
    static inline float TWIST_ANIM_LENGTH = 0;
    static inline float POINT_ANIM_LENGTH = 0;
    static inline float WIPE_ANIM_LENGTH = 0;
    // The duration that stands for endless (a hidden tutorial, a hold without end). Named apart
    // from the C library's INFINITY macro.
    static constexpr float INFINITY_DURATION = 1000;

    static constexpr const char* kNotInitialised =
        "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once";

    // Reads the ten clip lengths from the hand's skeleton data.
    static void Init(const engine::SkeletonData* data);
    // Every length back to 0 (a hand template that cannot be read).
    static void ResetLengths();
    // The clip's duration; 0, with an error logged, without data or without that clip.
    static float GetAnimLength(const engine::SkeletonData* data, const std::string& clip);

    // clip1 on track 0 (looping only when `loop` and no clip2), then clip2 queued after it
    // (looping when `loop`). With `delay` the clips start after a random delay from
    // [delayFrom, delayTo] in unscaled time, not looping.
    static void SetSkeletonAnimation(engine::SkeletonAnimation* skeleton, const std::string& clip1,
                                     const std::string& clip2, bool delay, float delayFrom, float delayTo, bool loop);
    // The clip on the track, from a random point of it.
    static std::shared_ptr<engine::TrackEntry> SetAnimationAtRandomFrame(engine::AnimationState* state, int track,
                                                                         const std::string& clip, bool loop);

    // Kills an active tween without completing it, so none of its completion callbacks run.
    static void KillAndClear(engine::TweenHandle tween);

    // Shallow copies, in the same order.
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& array) {
        return array;
    }
    template <class T>
    static std::vector<T> CopyArray(const std::vector<T>& array) {
        return array;
    }
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) {
        return list;
    }

    // A shuffled copy (Fisher–Yates from the end); the input is never reordered.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& array) {
        std::vector<T> c = CopyArray(array);
        for (int i = static_cast<int>(c.size()); i > 0;) {
            const int j = engine::Random::Range(0, i);
            --i;
            std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
        }
        return c;
    }
};

}  // namespace game::QLM_Tutorials
