#pragma once
// The hand twists clockwise or counter-clockwise on the spot (one clip length per loop).
#include <cstdint>

#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

enum class RotationType : std::int32_t { ClockWise = 0, CounterClockWise = 1 };

class Twist : public QLM_Tutorials::SingleTweenPrimitive<Twist> {
public:
    Twist(const engine::Vector3& twist_position, RotationType rotation_type);
    Twist(engine::Transform* target, RotationType rotation_type);

    void DefineAnimation() override;
    void CreateTweens() override;
    // The hand becomes the parent's child and follows it.
    Twist& SetParent(engine::Transform* value);

    engine::Vector3 twistPosition;
    RotationType rotationType = RotationType::ClockWise;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::RotationType> {
    static constexpr engine::EnumEntry<game::RotationType> entries[] = {
        {game::RotationType::ClockWise, "ClockWise"}, {game::RotationType::CounterClockWise, "CounterClockWise"}};
};
