#pragma once
// The nine potions that act on the customer's own figure: short timed scripts of sounds, one
// seller reaction and, for three of them, an effect attached to the customer (it goes with him).
// Seven take the bottle with the customer's own action clip; the colour essence and the
// levitation potion take it with "take". The colour essence walks the customer back to the entry
// point; the levitation potion lifts him 10 units and hides him, and the shop walks him out.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

// A script that takes the bottle with the customer's own action clip.
class ActionClipTransformation : public BaseTransformation {
public:
    using BaseTransformation::BaseTransformation;
    engine::Routine GetBottle(engine::Ref<engine::Transform> bottle) override { return GetBottleStandart(bottle); }

protected:
    // Drinks at once, plays `sound` and reacts at `react_at`, ends at `length`.
    engine::Routine DrinkAndReact(const char* sound, float react_at, float length);
    // A copy of `pref` on the customer at that local pose; null when either is missing.
    engine::GameObject* Attach(engine::GameObject* pref, const engine::Vector3& position,
                               const engine::Vector3& euler = engine::Vector3::Zero);
};

class TransformationManager::ColdsTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

class TransformationManager::AntipyreticTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

class TransformationManager::LifeForceTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

// The pig comes in as the grandmother and leaves as the mother.
class TransformationManager::YoungTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

// "Light" glows on the customer from the reaction on.
class TransformationManager::FireflyTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

// "Fire" sits at the mouth from the drink on and breathes from the reaction on.
class TransformationManager::DragonBreathTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

// "Electra" sparks on the customer from the reaction on.
class TransformationManager::ElectraTransformation final : public ActionClipTransformation {
public:
    using ActionClipTransformation::ActionClipTransformation;
    engine::Routine TransformationLogic() override;
};

class TransformationManager::ColorTransformation final : public BaseTransformation {
public:
    // `Animation` is the clip of the order's colour variant, not of the essence.
    ColorTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override;
};

class TransformationManager::LevitationTransformation final : public BaseTransformation {
public:
    using BaseTransformation::BaseTransformation;
    // Timed by the length of the action clip (0 without one).
    engine::Routine TransformationLogic() override;
};

}  // namespace game
