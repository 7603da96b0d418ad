#pragma once
// The transformation of one served order: the customer takes the bottle from the counter, drinks
// and changes. One object per hand-over, made by TransformationManager and held by the shop's
// hand-over routine until it ends.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"

namespace game {

class BaseTransformation {
public:
    // Reads the customer's state machine and the order's action clip.
    explicit BaseTransformation(engine::Transform* personage);
    virtual ~BaseTransformation() = default;

    // The timed script of one transformation.
    virtual engine::Routine TransformationLogic() = 0;
    // The customer takes the bottle from the counter with "take"; it ends with the bottle, named
    // "Potion(Clone)", in his hand (1.15 s).
    virtual engine::Routine GetBottle(engine::Ref<engine::Transform> bottle);

    // Runs the script to its end.
    engine::Routine Transformate();
    // The same with the order's own action clip (1.6 s).
    engine::Routine GetBottleStandart(engine::Ref<engine::Transform> bottle);
    // The liquid flies from the held bottle into the mouth; nobody waits for it.
    engine::Sequence DrinkParticleAnimation();

    std::string Animation;

protected:
    engine::Routine TakeBottle(engine::Ref<engine::Transform> bottle, std::string state, float wait, float rest);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _personage;
};

}  // namespace game
