#pragma once
// A splash of potion liquid: two seconds after the scene starts, the particle object flies once
// along a curve from `start` to `end` (their local positions) and is hidden 0.1 s after it lands.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/tween/tween.h"

namespace game {

class PotionWater : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 2;
    static constexpr float kFlightSeconds = 1;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;

    engine::Tween Move(engine::Vector2 start, engine::Vector2 end, float time);
    // The path's three points: the ends and a middle point 0.25 right of and above their midpoint.
    std::array<engine::Vector3, 3> GeneratePotion(engine::Vector2 start, engine::Vector2 end);

    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
};

}  // namespace game
