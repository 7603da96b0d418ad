/*
 * Checks the fixed cycle of 46 customer orders and the stored cursor that walks through it. The
 * cursor is an integer in the preference store: it selects the current row, that row decides which
 * book page is shown, and advancing moves it on and saves. The first tests check the table itself,
 * alone and against the item tables; the later ones write a cursor straight into the store and
 * look at what the manager makes of it.
 */
#include "game/data/potion_manager.h"

#include <map>
#include <set>

#include "game/data/data_base.h"
#include "game_data_fixture.h"

namespace game {
namespace {

using testing::GameDataTest;
using N = Name;

class PotionManagerTest : public GameDataTest {};

// Catches copying slips in the 46 rows against the counts stated beside the table.
TEST_F(PotionManagerTest, CycleMatchesItsStatedCounts) {
    auto rows = PotionManager::Data();
    ASSERT_EQ(rows.size(), 46u);
    std::map<Name, int> beauty;
    std::map<CategoryPotion, int> categories;
    std::map<Personage, int> customers;
    std::set<Name> shown;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PotionData& row = rows[i];
        // Index counts from one, so rows[0] holds 1 and rows[45] holds 46; a cursor is matched
        // against these numbers.
        EXPECT_EQ(row.Index, static_cast<int>(i) + 1);
        EXPECT_EQ(row.Price, 0);
        ++categories[row.Category];
        ++customers[row.Personage];
        // Counts potions of the beauty category alone. The seven totals expected below, 6 + 5 + 5
        // + 4 + 4 + 4 + 3, add up to the 31 rows of that category.
        if (row.Category == CategoryPotion::PotionsOfBeauty) ++beauty[row.Potion];
        EXPECT_TRUE(shown.insert(row.Name).second) << "shown twice: " << engine::EnumName(row.Name);
    }
    // The four categories share out the whole table: 31 + 7 + 4 + 4 = 46. Changing the category of
    // one row therefore upsets two of these counts.
    EXPECT_EQ(categories[CategoryPotion::PotionsOfBeauty], 31);
    EXPECT_EQ(categories[CategoryPotion::PotionsOfTransformation], 7);
    EXPECT_EQ(categories[CategoryPotion::PotionsOfHealth], 4);
    EXPECT_EQ(categories[CategoryPotion::PotionsOfMagicalEffects], 4);
    EXPECT_EQ(beauty, (std::map<Name, int>{{N::ElixirOfTheTattoo, 6},
                                           {N::ElixirOfHairGrowth, 5},
                                           {N::EssenceOfColor, 5},
                                           {N::ElixirOfTheBeard, 4},
                                           {N::ElixirTheEye, 4},
                                           {N::ElixirOfTheLips, 4},
                                           {N::ElixirOfTheMustache, 3}}));
    // The customers' counts add up to 46 as well, and comparing whole maps also fails on a
    // customer who is not listed here.
    EXPECT_EQ(customers, (std::map<Personage, int>{{Personage::ENOT, 11},
                                                   {Personage::CAT, 9},
                                                   {Personage::GLOMPO, 9},
                                                   {Personage::PIG, 7},
                                                   {Personage::DOG, 6},
                                                   {Personage::FOX, 4}}));
    // Names that exist but are ordered by no row. A new row for one of them has to leave this
    // list.
    for (Name never : {N::FairyPotion, N::Hair_4, N::Hair_6, N::EYES_4, N::EYES_6, N::EYES_7, N::TATTOO_3})
        EXPECT_FALSE(shown.count(never)) << engine::EnumName(never);
}

// Each row agrees with the item tables: the shown item is brewed in the row's bottle, and the
// row's book is the potion's category.
TEST_F(PotionManagerTest, RowsAgreeWithTheItemTables) {
    DataBase* db = DataBase::GetInstance();
    for (const PotionData& row : PotionManager::Data()) {
        SCOPED_TRACE(row.Index);
        EXPECT_EQ(db->GetBottleNameByPotionName(row.Name), row.Potion);
        EXPECT_EQ(db->GetCategoryByPotion(row.Potion), row.Category);
    }
}

// With nothing stored yet the cursor reads as 1, not 0, so the first order is available without
// any setup.
TEST_F(PotionManagerTest, FreshInstallStartsAtTheFirstOrder) {
    PotionData first = PotionManager::Potion();
    EXPECT_EQ(first,
              (PotionData{1, N::Beard_1, 0, N::ElixirOfTheBeard, Personage::DOG, CategoryPotion::PotionsOfBeauty}));
    EXPECT_EQ(PotionManager::LastOpenedPotion(), 1);
}

// One save for each advance: a store holding cursor 47 (killed between two saves) fails to load.
TEST_F(PotionManagerTest, CursorAdvancesWrapsAfter46AndIsSavedAtOnce) {
    struct Case {
        int before;
        int after;
    } cases[] = {{1, 2}, {45, 46}, {46, 1}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt(PotionManager::kLastOpenedPotionKey, c.before);
        // Read after SetInt, so the difference covers only what OpenNextPotion saves.
        int saves = engine::Prefs::SaveCount();
        PotionManager::OpenNextPotion();
        EXPECT_EQ(engine::Prefs::SaveCount() - saves, 1) << "from " << c.before;
        // Drops the values held in memory, so the cursor read next can only come from the save
        // made by the advance.
        ReloadStoreFromDisk();
        EXPECT_EQ(PotionManager::LastOpenedPotion(), c.after) << "from " << c.before;
    }
    // The last case wrapped from 46 to 1, which makes the first row current again.
    EXPECT_EQ(PotionManager::Potion().Name, N::Beard_1);
}

// 0 and 47 lie just outside the valid range 1 to 46. The stored 99 shows that the overload reading
// the cursor neither clamps nor wraps it, but throws the same exception.
TEST_F(PotionManagerTest, CursorWithoutARowFailsLikeASequenceSearch) {
    for (int index : {0, 47}) EXPECT_THROW(PotionManager::Potion(index), engine::InvalidOperationException) << index;
    engine::Prefs::SetInt(PotionManager::kLastOpenedPotionKey, 99);
    EXPECT_THROW(PotionManager::Potion(), engine::InvalidOperationException);
}

// For a beauty order the page holds the variants of the ordered potion, for another order the
// potions of its category. Cursor 6 gives the five colours, cursor 7 the seven transformations.
// The vectors are compared in order, so the sequence on the page counts too, and items that no row
// orders, such as TATTOO_3 and FairyPotion, are absent.
TEST_F(PotionManagerTest, BookPageShowsTheVariantsOrTheBookOfTheCurrentOrder) {
    struct Case {
        int cursor;
        std::vector<Name> page;
    } cases[] = {
        {6, {N::COLOR_RED, N::COLOR_BLUE, N::COLOR_GREEN, N::COLOR_PINK, N::COLOR_BLACK}},
        {7,
         {N::Elementalarth, N::ElixirSuperMagic, N::ElementalOfFire, N::ElementalWater, N::ElementalOfIce,
          N::TransformationsDressings, N::GhostPotion}},
        {5, {N::TATTOO_4, N::TATTOO_5, N::TATTOO_2, N::TATTOO_1, N::TATTOO_6, N::TATTOO_7}},
        {17, {N::ElixirYouth, N::ElixirOfLifeForce, N::ElixirAntipyretic, N::ElixirForColds}},
        {44, {N::LevitationPotion, N::PotionOfTheFirefly, N::Electra, N::PotionOfTheDragonsBreath}},
    };
    for (const auto& c : cases) {
        engine::Prefs::SetInt(PotionManager::kLastOpenedPotionKey, c.cursor);
        EXPECT_EQ(PotionManager::GetBookPagePotion(), c.page) << "cursor " << c.cursor;
    }
}

// The seven beauty potions are not cooking potions, and just two of them, for eyes and tattoos,
// are tinted. None counts as a cooking potion, so callers can't use that answer to tell whether
// there is a potion at all.
TEST_F(PotionManagerTest, CookingAndTintedPotions) {
    struct Case {
        Name potion;
        bool cooking;
        bool tinted;
    } cases[] = {
        {N::ElixirTheEye, false, true},      {N::ElixirOfTheTattoo, false, true},
        {N::ElixirOfTheBeard, false, false}, {N::ElixirOfHairGrowth, false, false},
        {N::EssenceOfColor, false, false},   {N::ElixirOfTheMustache, false, false},
        {N::ElixirOfTheLips, false, false},  {N::GhostPotion, true, false},
        {N::ElixirForColds, true, false},    {N::None, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PotionManager::IsCookingPotion(c.potion), c.cooking) << engine::EnumName(c.potion);
        EXPECT_EQ(PotionManager::IsColorCookingPotion(c.potion), c.tinted) << engine::EnumName(c.potion);
    }
}

}  // namespace
}  // namespace game
