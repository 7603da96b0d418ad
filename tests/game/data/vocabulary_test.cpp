/*
 * Pins the numbers, spellings and constant texts that the rest of the game relies on, so that a
 * reordered or renamed member fails here first. Small enumerations go through one template that
 * takes the expected names in order, while the large item enumeration is checked by a loop over
 * its table and by a list of group boundaries. Conversions are tried in both directions, from text
 * to value and from value to text. The constants are compared with literal values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/enum_info.h"
#include "game/data/category_potion.h"
#include "game/data/const.h"
#include "game/data/name.h"
#include "game/data/personage.h"
#include "game/data/potion_color.h"
#include "game/data/status_game.h"
#include "game/data/type_of_cooking_potion.h"
#include "game/data/type_of_ingridient.h"

namespace game {
namespace {

// The position in the list is the expected number: for TypeOfIngridient, "PAID" is third, so it
// must parse to the value 2 and that value must print as "PAID" again.
template <class E>
void ExpectNamesNumberedInOrder(std::initializer_list<const char*> names) {
    // Comparing the sizes first catches a member added to the enumeration but not to the list,
    // which the loop alone would not notice.
    ASSERT_EQ(std::size(engine::EnumInfo<E>::entries), names.size());
    int number = 0;
    for (const char* name : names) {
        // Adds the current name to a failure message, since the checks below are shared by all the
        // lists.
        SCOPED_TRACE(name);
        std::optional<E> parsed = engine::EnumParse<E>(name);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(static_cast<int>(*parsed), number);
        EXPECT_EQ(engine::EnumName(*parsed), name);
        ++number;
    }
}

// Numbers go into the inventory record and names into single preferences: both are stored format.
TEST(Vocabulary, NameHas95MembersNumberedWithoutGaps) {
    const auto& entries = engine::EnumInfo<Name>::entries;
    ASSERT_EQ(std::size(entries), 95u);
    // Entry i must hold the value i, which rules out gaps, duplicates and reordering at once.
    // Parsing the entry's own name must lead back to the same value.
    for (size_t i = 0; i < std::size(entries); ++i) {
        EXPECT_EQ(static_cast<int>(entries[i].value), static_cast<int>(i)) << entries[i].name;
        EXPECT_EQ(engine::EnumParse<Name>(entries[i].name), entries[i].value) << entries[i].name;
    }
}

// Complements the loop above, which would still pass if two names swapped places. With the edges
// fixed, a group's size is fixed too: Mustache_1 is 56 and Mustache_3 is 58, so exactly one member
// lies between them.
TEST(Vocabulary, NameGroupBoundariesKeepTheirNumbersAndSpelling) {
    struct Case {
        const char* name;
        int number;
    } cases[] = {
        {"None", 0},
        {"ElixirForColds", 1},
        {"ElixirTheEye", 8},
        {"Elementalarth", 20},
        {"ElementalOfElectricDischarge", 24},
        {"SkeletonOfFish", 25},
        {"AnAcornOf1000Oak", 36},
        {"SeedsOfEvilPumpkin", 39},
        {"Amanita", 40},
        {"BileOfTheDragon", 55},
        {"Mustache_1", 56},
        {"Mustache_3", 58},
        {"Hair_1", 59},
        {"Hair_7", 65},
        {"Month_1", 66},
        {"Month_4", 69},
        {"Beard_1", 70},
        {"Beard_5", 74},
        {"EYES_1", 75},
        {"EYES_7", 81},
        {"TATTOO_1", 82},
        {"TATTOO_7", 88},
        {"NeedPotion", 89},
        {"COLOR_RED", 90},
        {"COLOR_BLUE", 91},
        {"COLOR_GREEN", 92},
        {"COLOR_BLACK", 93},
        {"COLOR_PINK", 94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::EnumName(static_cast<Name>(c.number)), c.name);
    }
}

TEST(Vocabulary, SmallEnumerationsKeepTheirNumbersAndNames) {
    ExpectNamesNumberedInOrder<CategoryPotion>(
        {"PotionsOfHealth", "PotionsOfBeauty", "PotionsOfMagicalEffects", "PotionsOfTransformation"});
    ExpectNamesNumberedInOrder<TypeOfIngridient>({"RANDOM", "MAIN", "PAID"});
    ExpectNamesNumberedInOrder<TypeOfCookingPotion>({"POTION", "ACCESSORY"});
    // Runs parallel to the COLOR_ items, which start at 90: Blue is 1 and COLOR_BLUE is 91. The
    // last pair differs in name, Magenta here and COLOR_PINK there.
    ExpectNamesNumberedInOrder<PotionColor>({"Red", "Blue", "Green", "Black", "Magenta"});
    ExpectNamesNumberedInOrder<Personage>({"ENOT", "CAT", "DOG", "PIG", "FOX", "GLOMPO"});
    ExpectNamesNumberedInOrder<StatusGame>({"Shop", "NeedIngridient", "Cooking", "ReturnPotion", "Map"});
}

// Stored names are parsed exactly: another case is another (unknown) text.
TEST(Vocabulary, ParsingIsExact) {
    EXPECT_FALSE(engine::EnumParse<StatusGame>("shop").has_value());
    EXPECT_FALSE(engine::EnumParse<Name>("Ingredient").has_value());
    EXPECT_FALSE(engine::EnumParse<Name>("").has_value());
}

// Values saved under a key are found again only by the same text, so a changed key would lose
// them.
TEST(Constants, KeysAttachmentPointsPathsAndTints) {
    EXPECT_STREQ(Const::DB, "main_db");
    EXPECT_STREQ(Const::MONEY, "money");
    EXPECT_STREQ(Const::TYPE_COOK_POTION, "type_cooking_potion");
    EXPECT_STREQ(Const::COLOR_COOK_POTION, "color_cooking_potion");
    EXPECT_STREQ(Const::ACCESSORY_COOK_POTION, "accessory_cooking_potion");
    EXPECT_STREQ(Const::NEED_BUY_INGRIDIENT, "need_buy_ingridient");
    EXPECT_STREQ(Const::MOUNTH, "_MOUNTH");
    EXPECT_STREQ(Const::HEAD, "Golova");
    EXPECT_STREQ(Const::pathDictionry[Const::Path::ATLAS_ALL_POTION], "Game/SpriteLoading/all_potion(4096)");
    EXPECT_STREQ(Const::pathDictionry[Const::Path::ATLAS_ALL_INGRIDIENT], "Game/SpriteLoading/all_ingridient(2048)");
    EXPECT_STREQ(Const::pathDictionry[Const::Path::TRANSFROMATION_FIRE_FOX], "Game/Sprite/potion_elemental_fire_fox");
    // The number matters because these enumerators index pathDictionry; a shift would make an
    // enumerator pick another path.
    EXPECT_EQ(static_cast<int>(Const::Path::ATLAS_ALL_ACCESSORY), 12);

    struct Tint {
        PotionColor color;
        engine::Color rgba;
    } tints[] = {{PotionColor::Red, {1, 0, 0, 1}},
                 {PotionColor::Blue, {0, 0, 1, 1}},
                 {PotionColor::Green, {0, 1, 0, 1}},
                 {PotionColor::Black, {0, 0, 0, 1}},
                 {PotionColor::Magenta, {1, 0, 1, 1}}};
    // Each tint is fully opaque, black included, so the fourth component is 1 throughout.
    for (const auto& t : tints) EXPECT_EQ(Const::ColorDictionary[t.color], t.rgba) << engine::EnumName(t.color);
}

}  // namespace
}  // namespace game
