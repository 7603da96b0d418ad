#pragma once
// A shake shown on the spot ("Shake", one clip length per loop).
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Shake : public QLM_Tutorials::SingleTweenPrimitive<Shake> {
public:
    explicit Shake(const engine::Vector3& position);
    explicit Shake(engine::Transform* target);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent while the gesture plays.
    Shake& SetParent(engine::Transform* value);

    engine::Vector3 shakePosition;
};

}  // namespace game
