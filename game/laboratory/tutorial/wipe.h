#pragma once
// A wipe shown on the spot ("Wipe", one clip length per loop).
#include "engine/core/vector.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Wipe : public QLM_Tutorials::SingleTweenPrimitive<Wipe> {
public:
    explicit Wipe(const engine::Vector3& position);
    explicit Wipe(engine::Transform* target);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand follows the parent while the gesture plays.
    Wipe& SetParent(engine::Transform* value);

    engine::Vector3 cleanPosition;
};

}  // namespace game
