#pragma once
// A double tap shown on the spot ("Double_Tap", one clip length per loop).
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class DoubleTap : public QLM_Tutorials::SingleTweenPrimitive<DoubleTap> {
public:
    // The scaling flag is accepted and ignored.
    DoubleTap(const engine::Vector3& tap_position, bool scale_while_tap);
    DoubleTap(engine::Transform* tap_transform, bool scale_while_tap);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent while the gesture plays.
    DoubleTap& SetParent(engine::Transform* value);

    engine::Vector3 tapPosition;
};

}  // namespace game
