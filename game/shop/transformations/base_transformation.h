#pragma once
// The transformation of one served order: the customer takes the bottle from the counter, drinks
// and changes. One object per hand-over, made by TransformationManager and held by the shop's
// hand-over routine until it ends; the scripts run inside that routine, in scaled time.
//
// A script never waits on what is missing: a bone, bottle or template that the scene data lacks
// is logged, the step that needs it is skipped and every other step keeps its time, so the shop
// always goes on. Tween callbacks capture values, never the object: it ends with the hand-over.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/data/name.h"

namespace game {

class BaseTransformation {
public:
    static constexpr const char* kMouthPath = "SkeletonUtility-Root/root/Body/Head/Mouth/Mouth";
    static constexpr const char* kHeldBottle = "Potion(Clone)";

    // Reads the customer's state machine and the action clip of `potion`, the order's potion.
    BaseTransformation(engine::Transform* personage, Name potion);
    virtual ~BaseTransformation() = default;
    BaseTransformation(const BaseTransformation&) = delete;
    BaseTransformation& operator=(const BaseTransformation&) = delete;

    // ---- the two slots ----
    // The timed script of one transformation.
    virtual engine::Routine TransformationLogic() = 0;
    // The customer takes the bottle from the counter with "take"; it ends with the bottle, named
    // "Potion(Clone)", in his hand (1.15 s).
    virtual engine::Routine GetBottle(engine::Ref<engine::Transform> bottle);

    // ---- shared steps ----
    // Runs the script to its end.
    engine::Routine Transformate();
    // The same with the order's own action clip (1.6 s).
    engine::Routine GetBottleStandart(engine::Ref<engine::Transform> bottle);
    // The liquid flies from the held bottle into the mouth; nobody waits for it.
    engine::Sequence DrinkParticleAnimation();

    std::string Animation;

protected:
    // The customer's descendant at `path`; a missing one is logged, naming it.
    engine::Transform* Part(const std::string& path) const;
    engine::GameObject* PersonageObject() const;
    // Blends the customer into `Animation` over a tenth of the current state, entering it at 7.5 %.
    void CrossFadeToAnimation();
    // The tween's completion; without a tween (what it moves is missing) its length, so the
    // script keeps its time. `done` runs when the tween completes, or after the wait without one.
    // Name a lambda before passing it: g++ 12 frees a capturing temporary of a co_await twice.
    static engine::Routine WaitFor(engine::Tween tween, float seconds, std::function<void()> done = {});
    static void Play(const std::string& sound);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _personage;

private:
    engine::Routine TakeBottle(engine::Ref<engine::Transform> bottle, std::string state, float wait, float rest);
};

}  // namespace game
