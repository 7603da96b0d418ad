#pragma once
// Transform setters, a UI image fade, list helpers and the talking mouth of the characters.
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"

namespace engine {
class Animator;
class Image;
class Transform;
}  // namespace engine

namespace game::MExtension {

class Extension {
public:
    // World position, world Euler angles, local scale.
    static void SetPosition(engine::Transform* transform, const engine::Vector3& vector);
    static void SetPosition(engine::Transform* transform, float x, float y, float z);
    static void SetRotation(engine::Transform* transform, const engine::Vector3& vector);
    static void SetRotation(engine::Transform* transform, float x, float y, float z);
    static void SetScale(engine::Transform* transform, const engine::Vector3& vector);
    static void SetScale(engine::Transform* transform, float x, float y, float z);
    // World position and angles to zero and the local scale to one, so the object stays visible.
    static void ResetTransfrom(engine::Transform* transform);
    // The image's alpha; red, green and blue kept.
    static void Fade(engine::Image* image, float a);

    template <class Sequence, class F>
    static void ForEach(const Sequence& sequence, F&& action) {
        for (const auto& element : sequence) action(element);
    }

    // Fisher–Yates in place with one generator shared by every call, seeded from the clock's
    // milliseconds when first used.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::SystemRandom& random = SharedRandom();
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            int k = random.Next(n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }

    // Plays the sound on the animator's mouth layer (state "only_mouth" on layer 1) and, when the
    // sound has played out, goes back to "empty" and calls `callBack`. A second call on an animator
    // that still speaks stops the first sound and its end call. Returns the clip's length, 0 when
    // the sound has no clip.
    static float Speak(engine::Animator* animator, const std::string& sound, const engine::Action<>& callBack = {});
    // Ends a talk started by Speak; an animator that never spoke is left alone.
    static void StopSpeak(engine::Animator* animator);
    // Whether the animator has a talk running (for tests and callers that wait on it).
    static bool IsSpeaking(const engine::Animator* animator);

private:
    static engine::SystemRandom& SharedRandom();
};

}  // namespace game::MExtension
