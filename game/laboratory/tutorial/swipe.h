#pragma once
// A swipe: on the spot in a direction ("Swipe_" + the direction's name), or the hand moving from a
// start to an end point with the stationary clip of the dominant axis. Its pause holds the move too.
#include <cstdint>

#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "game/laboratory/tutorial/finger_animations.h"
#include "game/laboratory/tutorial/single_tween_primitive.h"

namespace game {

class Swipe : public QLM_Tutorials::SingleTweenPrimitive<Swipe> {
public:
    enum class SwipeType : std::int32_t { Position = 0, Interval = 1 };

    Swipe(const engine::Vector3& swipe_position, QLM_Tutorials::Directions swipe_direction);
    Swipe(engine::Transform* target, QLM_Tutorials::Directions swipe_direction);
    Swipe(const engine::Vector3& start_position, const engine::Vector3& end_position);
    Swipe(engine::Transform* start, engine::Transform* end);

    void Pause() override;
    void DefineAnimation() override;
    void CreateTweens() override;

    // The stationary clip of a swipe from `s` to `e`: vertical only when the y distance is the
    // larger one (a tie goes horizontal).
    static QLM_Tutorials::FingerAnimations IntervalAnimation(const engine::Vector3& s, const engine::Vector3& e);

    engine::Vector3 position;
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
    QLM_Tutorials::Directions direction = QLM_Tutorials::Directions::Up;
    SwipeType swipeType = SwipeType::Position;
    QLM_Tutorials::FingerAnimations swipeAnimation = QLM_Tutorials::FingerAnimations::None;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::Swipe::SwipeType> {
    static constexpr engine::EnumEntry<game::Swipe::SwipeType> entries[] = {
        {game::Swipe::SwipeType::Position, "Position"}, {game::Swipe::SwipeType::Interval, "Interval"}};
};
