#pragma once
// The five potions that turn the customer into an elemental figure of the heroine's kind: he
// drinks, a burst shows beside him, he vanishes and the figure stands in his place; it turns
// about, walks out through the entry point and goes. The customer is left deactivated.
#include <string>

#include "engine/core/game_object.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

class TransformationManager::ElementalTransformation : public BaseTransformation {
public:
    // Loads the figure `pref` (null when missing, logged) with the sound of its element.
    ElementalTransformation(engine::Transform* personage, Name potion, engine::GameObject* pref, std::string sound);

    engine::Routine TransformationLogic() override;

    engine::Ref<engine::GameObject> ElementalPersonage;
    std::string ElementalCompleteSound;
};

class TransformationManager::ElementalEarthTransformation final : public ElementalTransformation {
public:
    ElementalEarthTransformation(engine::Transform* personage, Name potion);
};

class TransformationManager::ElementalFireTransformation final : public ElementalTransformation {
public:
    ElementalFireTransformation(engine::Transform* personage, Name potion);
};

class TransformationManager::ElementalIceTransformation final : public ElementalTransformation {
public:
    ElementalIceTransformation(engine::Transform* personage, Name potion);
};

class TransformationManager::ElementalElectricTransformation final : public ElementalTransformation {
public:
    ElementalElectricTransformation(engine::Transform* personage, Name potion);
};

class TransformationManager::ElementalWaterTransformation final : public ElementalTransformation {
public:
    ElementalWaterTransformation(engine::Transform* personage, Name potion);
};

}  // namespace game
