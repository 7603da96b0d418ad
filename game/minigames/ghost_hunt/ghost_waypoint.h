#pragma once
// A marker where ghosts of the hunt appear and leave, on the left or the right edge of the screen:
// its world position is the point.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"

namespace game {

enum class GhostWaypointScreenSide : std::int32_t { Left = 0, Right = 1 };

}  // namespace game

template <>
struct engine::EnumInfo<game::GhostWaypointScreenSide> {
    static constexpr engine::EnumEntry<game::GhostWaypointScreenSide> entries[] = {
        {game::GhostWaypointScreenSide::Left, "Left"},
        {game::GhostWaypointScreenSide::Right, "Right"},
    };
};

namespace game {

class GhostWaypoint : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override { f("side", side); }

    GhostWaypointScreenSide side = GhostWaypointScreenSide::Left;
};

}  // namespace game
