#pragma once
// The hand presses and holds ("Tap_Down", then "Tap_Down_Idle" looping) for the base duration per
// loop; a negative duration holds for INFINITY_DURATION. It presses again at every loop end.
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class TapNHold : public QLM_Tutorials::SingleTweenPrimitive<TapNHold> {
public:
    TapNHold(const engine::Vector3& tap_position, float hold_duration);
    TapNHold(engine::Transform* target, float hold_duration);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent, and becomes its child at the next Play.
    TapNHold& SetParent(engine::Transform* value);

    engine::Vector3 tapPosition;
};

}  // namespace game
