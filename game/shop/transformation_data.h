#pragma once
// The customer's clip names per ordered item: how he walks in, stands at the counter, walks out
// and takes the potion. The clip names are state names of the customer templates' animators.
#include <string_view>

#include "game/data/name.h"
#include "game/data/ordered_table.h"

namespace game {

class TransformationData {
public:
    struct Animations {
        std::string_view Enter;
        std::string_view Idle;
        std::string_view Exit;
        std::string_view Action;
    };

    // The row of `name`; throws GameDataException (key not found) for an item without one.
    static const Animations& GetAnimation(Name name);
    static bool HasAnimation(Name name);

    static const OrderedTable<Name, Animations, 28>& AnimationBigHead();
};

}  // namespace game
