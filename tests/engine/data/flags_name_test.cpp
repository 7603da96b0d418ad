/*
 * Checks that FlagsName prefers a member equal to the value (15 is "Everything"), else joins
 * parts, and prints the number when a bit has no name, as with 17 = 16 + 1.
 */
#include <gtest/gtest.h>

#include "engine/data/enum_info.h"
#include "engine/platform/ads_sdk.h"

namespace engine {
namespace {

TEST(FlagsNameTest, AnEqualMemberElseItsPartsInAscendingOrder) {
    struct Case {
        int value;
        const char* name;
    } cases[] = {
        {0, "None"}, {1, "Banner"}, {15, "Everything"}, {6, "Interstitial, Rewarded"}, {7, "Banner, Interstitial, Rewarded"},
        {16, "16"},  {17, "17"},
    };
    for (const auto& c : cases) EXPECT_EQ(FlagsName(static_cast<AdFlags>(c.value)), c.name) << c.value;
}

}  // namespace
}  // namespace engine
