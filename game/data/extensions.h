#pragma once
// Animator clips, enumeration sizes, tween kills and the endless scale pulse of buttons.
#include <string>

#include "engine/data/enum_info.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class AnimationClip;
class Component;
class Transform;
}  // namespace engine

namespace game::Extensions {

class Extensions {
public:
    // The first clip of the animator's controller with that name; null when absent.
    static engine::AnimationClip* GetClip(const engine::Animator* animator, const std::string& clipName);
    // Its length; 0 when absent.
    static float GetClipLen(const engine::Animator* animator, const std::string& clipName);
    // Seconds between the first events calling the two functions; 0 when the clip has fewer than
    // two events or either function has none.
    static float GetTimeBetweenAnimationEvents(const engine::AnimationClip* clip, const std::string& eventAFuncName,
                                               const std::string& eventBFuncName);

    template <class E>
    static int GetEnumSize() {
        return static_cast<int>(std::size(engine::EnumInfo<E>::entries));
    }
    template <class E>
    static int GetEnumSize(E) {
        return GetEnumSize<E>();
    }

    // Kills the tween (at its end when `complete`) only while it exists, is active and not complete.
    static void KillIfPlaying(engine::TweenHandle tween, bool complete);

    // The endless pulse on the button's rect; StopScaleAnimation kills it where it stands.
    static engine::Sequence PlayScaleAnimation(const engine::Component* button, float time, float scaleFactor);
    // Four linear scale steps of time / 4 each (up by the factor, back, down, back), looping
    // forever; its id is the rect's instance id.
    static engine::Sequence RectScaleAnimation(engine::Transform* rect, float time, float scaleFactor);
    static void StopScaleAnimation(const engine::Component* button);
};

namespace detail {
// The pulse's steps, looping, without id or ease of its own.
engine::Sequence Pulse(engine::Transform* rect, float time, float scaleFactor);
}  // namespace detail

}  // namespace game::Extensions
