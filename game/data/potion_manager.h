#pragma once
// The fixed cycle of 46 customer orders and the persisted cursor naming the current one. After
// the 46th order the cycle starts again at the first.
#include <span>
#include <vector>

#include "game/data/name.h"
#include "game/data/potion_data.h"

namespace game {

class PotionManager {
public:
    using PotionData = ::game::PotionData;

    static constexpr const char* kLastOpenedPotionKey = "PotionManager.LastOpenedPotion";
    static constexpr int kOrderCount = 46;

    // The 46 orders in cycle order.
    static std::span<const PotionData> Data();
    // The seven beauty potions that are not brewed as cauldron potions.
    static std::span<const Name> NotCookingPotion();

    // The cursor: the Index of the current order, 1 when absent. Setting it saves at once.
    static int LastOpenedPotion();
    static void SetLastOpenedPotion(int index);

    // The current order. A cursor without a row throws InvalidOperationException, like a
    // sequence search without a match; the operations here never write such a cursor.
    static PotionData Potion();
    static PotionData Potion(int index);
    // Moves the cursor on; after 46 it is 1 again.
    static void OpenNextPotion();

    static bool IsCookingPotion(Name potion);
    // The eye and tattoo elixirs: beauty potions brewed in the laboratory with a tint.
    static bool IsColorCookingPotion(Name potion);
    // What the potion book's page of the current order shows: every variant of a beauty potion,
    // otherwise every order of the current order's book, in cycle order.
    static std::vector<Name> GetBookPagePotion();
};

}  // namespace game
