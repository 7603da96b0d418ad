#pragma once
// A tap shown on the spot: the hand's "Tap" clip (or "Tap_Scaling") loops while a timer of one
// clip length per loop counts the showings.
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Tap : public QLM_Tutorials::SingleTweenPrimitive<Tap> {
public:
    Tap(const engine::Vector3& tap_position, bool scale_while_tap);
    Tap(engine::Transform* tap_transform, bool scale_while_tap);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent while the tap plays.
    Tap& SetParent(engine::Transform* value);

    engine::Vector3 tapPosition;
    bool scaleWhileTap = false;
};

}  // namespace game
