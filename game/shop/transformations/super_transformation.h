#pragma once
// The three potions that replace the customer by another figure: a dinosaur, a pumpkin or a
// ghost. The figure is made, invisible, where the customer stands when the shop asks for the
// transformation; the customer shrinks to nothing, the figure grows (or floats up) in his place,
// leaves to the left and is destroyed. The customer is left at scale zero.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

class TransformationManager::SuperTransformation : public BaseTransformation {
public:
    // Copies `beforePersonage` (null when missing, logged) at the customer's position, scale zero.
    SuperTransformation(engine::Transform* personage, Name potion, engine::GameObject* beforePersonage);

    engine::Routine TransformationLogic() override;

    engine::Ref<engine::GameObject> NewPersonage;
    engine::Vector3 ScaleSize{1, 1, 1};
    std::string WalkAnimation;
    std::string ExitSound;

protected:
    // Plays "kill_pumpkin" and shrinks the customer to nothing in 1 s.
    engine::Routine DrinkAndVanish();
    engine::Transform* Figure() const;
    engine::Ref<engine::Animator> _newPersonageAnimator;
};

class TransformationManager::SuperMagicTransformation final : public SuperTransformation {
public:
    SuperMagicTransformation(engine::Transform* personage, Name potion);
};

class TransformationManager::DressingTransformation final : public SuperTransformation {
public:
    DressingTransformation(engine::Transform* personage, Name potion);
};

// The ghost floats up 2 units where the customer vanished and drifts off without turning.
class TransformationManager::GhostTransformation final : public SuperTransformation {
public:
    GhostTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override;
};

}  // namespace game
