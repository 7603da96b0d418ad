/*
 * Checks the questions the game data answers about potions, ingredients and recipes, and the calls
 * that hand out stock. The tests reach the single DataBase instance through a pointer set up by
 * the fixture, change stock or the random seed where needed, and compare the answers with lists
 * written out here. Several loops cast plain numbers to Name, so they depend on the numbering: 1
 * to 24 are potions with recipes, 25 to 39 common ingredients, 40 to 55 main ingredients.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "game/data/data_base.h"
#include "game/data/game_data_exception.h"
#include "game/data/recipe_not_found_exception.h"
#include "game_data_fixture.h"

namespace game {
namespace {

using testing::GameDataTest;
using N = Name;

// Leaves `keep` common ingredients, all of one kind.
void EmptyCommonStockBut(DataBase* db, int keep) {
    // Works only on fresh stock, where taking 5 from each kind leaves nothing; call it right after
    // Init, before other changes to the common stock.
    for (int n = 25; n <= 39; ++n) db->GetValueByName(static_cast<Name>(n))->Replenish(-5);
    db->GetValueByName(N::Toad)->Replenish(keep);
}

class QueriesTest : public GameDataTest {
protected:
    // The base class goes first, so the instance is fetched with the fresh store in place and the
    // module registered.
    void SetUp() override {
        GameDataTest::SetUp();
        db_ = DataBase::GetInstance();
    }
    // Takes a snapshot of the amounts in which element i belongs to the name numbered 25 + i, so
    // two snapshots can be compared kind by kind.
    std::vector<int> CommonStock() const {
        std::vector<int> stock;
        for (int n = 25; n <= 39; ++n) stock.push_back(db_->GetValueByName(static_cast<Name>(n))->GetAmount());
        return stock;
    }
    DataBase* db_ = nullptr;
};

// A potion can be brewed when its main ingredient, if it has one, is in stock and the common stock
// is large enough. None is refused, while an item without a recipe, such as Hair_3, is accepted.
TEST_F(QueriesTest, CanBrew) {
    struct Case {
        const char* what;
        std::function<void(DataBase*)> setup;
        Name potion;
        bool can;
    } cases[] = {
        {"nothing to brew", {}, N::None, false},
        {"no main ingredient needed", {}, N::ElixirOfHairGrowth, true},
        {"no main ingredient needed", {}, N::ElixirOfTheMustache, true},
        {"no main ingredient needed", {}, N::EssenceOfColor, true},
        {"no Amanita on a fresh install", {}, N::ElixirForColds, false},
        {"Amanita bought", [](DataBase* db) { db->GetValueByName(N::Amanita)->Replenish(1); }, N::ElixirForColds, true},
        {"common stock 5 of 6 needed",
         [](DataBase* db) {
             // Nine Amanita rule out the main ingredient as the cause, so the refusal comes from
             // the common stock being one short.
             EmptyCommonStockBut(db, 5);
             db->GetValueByName(N::Amanita)->Replenish(9);
         },
         N::ElixirForColds, false},
        {"common stock 6 of 6, all of one kind",
         [](DataBase* db) {
             // The common stock is judged by its total, not by the number of kinds: six Toads
             // satisfy a need of six.
             EmptyCommonStockBut(db, 6);
             db->GetValueByName(N::Amanita)->Replenish(1);
         },
         N::ElixirForColds, true},
        {"no recipe", {}, N::Hair_3, true},
        {"main ingredient that is its own recipe", [](DataBase* db) { db->GetValueByName(N::Amanita)->Replenish(1); },
         N::Amanita, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the saved data before Init returns every case to a fresh install. Otherwise the
        // Amanita bought in one case would still be there in the next.
        engine::Prefs::DeleteKey("main_db");
        db_->Init();
        // Cases written with {} hold an empty function, and calling that would throw
        // std::bad_function_call.
        if (c.setup) c.setup(db_);
        EXPECT_EQ(db_->CheckAllIngridientForPotion(c.potion), c.can) << engine::EnumName(c.potion);
    }
}

// Items that stand in several lists get the first list in table order.
TEST_F(QueriesTest, FirstMatchLookups) {
    // The three lookups are independent. NeedPotion gets hair growth as its beauty potion and
    // bottle, yet its category is health, not beauty. An item in no beauty list, such as
    // GhostPotion, gets None as its beauty potion and is its own bottle; this holds for
    // ElixirTheEye too, which heads a list but is not in one.
    struct Case {
        Name item;
        Name beautyPotion;
        Name bottle;
        CategoryPotion category;
    } cases[] = {
        {N::Hair_3, N::ElixirOfHairGrowth, N::ElixirOfHairGrowth, CategoryPotion::PotionsOfBeauty},
        {N::COLOR_PINK, N::EssenceOfColor, N::EssenceOfColor, CategoryPotion::PotionsOfBeauty},
        {N::NeedPotion, N::ElixirOfHairGrowth, N::ElixirOfHairGrowth, CategoryPotion::PotionsOfHealth},
        {N::GhostPotion, N::None, N::GhostPotion, CategoryPotion::PotionsOfTransformation},
        {N::EYES_2, N::ElixirTheEye, N::ElixirTheEye, CategoryPotion::PotionsOfBeauty},
        {N::Mustache_2, N::ElixirOfTheMustache, N::ElixirOfTheMustache, CategoryPotion::PotionsOfBeauty},
        {N::Month_2, N::ElixirOfTheLips, N::ElixirOfTheLips, CategoryPotion::PotionsOfBeauty},
        {N::TATTOO_3, N::ElixirOfTheTattoo, N::ElixirOfTheTattoo, CategoryPotion::PotionsOfBeauty},
        {N::FairyPotion, N::None, N::FairyPotion, CategoryPotion::PotionsOfTransformation},
        {N::Electra, N::None, N::Electra, CategoryPotion::PotionsOfMagicalEffects},
        {N::ElixirTheEye, N::None, N::ElixirTheEye, CategoryPotion::PotionsOfBeauty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.item));
        EXPECT_EQ(db_->GetBeautyCategoryByPotion(c.item), c.beautyPotion);
        EXPECT_EQ(db_->GetBottleNameByPotionName(c.item), c.bottle);
        EXPECT_EQ(db_->GetCategoryByPotion(c.item), c.category);
    }
}

// The exception text is fixed and does not say which item failed; the name appears only in the
// logged error, so both are checked.
TEST_F(QueriesTest, ItemWithoutCategoryLogsAndFailsWithTheFixedText) {
    try {
        db_->GetCategoryByPotion(N::Amanita);
        FAIL() << "Amanita has no category";
    } catch (const GameDataException& e) {
        EXPECT_STREQ(e.what(), "Category don't find for");
    }
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Category for Amanita don't find"));
}

// The lookup returns null for an item without a stock row, so callers must check it. Replenish and
// SetStatus by name accept such an item and leave the data as it was.
TEST_F(QueriesTest, ItemsWithoutARowChangeNothing) {
    EXPECT_EQ(db_->GetValueByName(N::Hair_1), nullptr);
    EXPECT_EQ(db_->GetValueByName(N::None), nullptr);
    auto before = db_->Data();
    db_->Replenish(N::Hair_1, 1);
    db_->SetStatus(N::COLOR_RED, true);
    EXPECT_EQ(db_->Data(), before);
}

TEST_F(QueriesTest, RecipesCoverEveryPotionAndAmanita) {
    for (int n = 1; n <= 24; ++n) EXPECT_NO_THROW(db_->GetRecipeByPotionName(static_cast<Name>(n))) << n;
    EXPECT_EQ(db_->GetRecipeByPotionName(N::Amanita).GetRandoms(), 2);
    EXPECT_EQ(db_->GetRecipeByPotionName(N::Amanita).GetMain(), N::Amanita);
    EXPECT_EQ(db_->GetRecipeByPotionName(N::GhostPotion).GetRandoms(), 4);
    EXPECT_EQ(db_->GetRecipeByPotionName(N::GhostPotion).GetMain(), N::Protoplasm);
    EXPECT_EQ(db_->GetRecipeByPotionName(N::ElementalOfElectricDischarge).GetMain(), N::FrozenLightning);
    // Collects every potion without a main ingredient, so a fourth one would fail here as well as
    // a missing one. These are the three that CanBrew expects to be brewable on a fresh install.
    std::set<Name> withoutMain;
    for (int n = 1; n <= 24; ++n)
        if (db_->GetRecipeByPotionName(static_cast<Name>(n)).GetMain() == N::None)
            withoutMain.insert(static_cast<Name>(n));
    EXPECT_EQ(withoutMain, (std::set<Name>{N::ElixirOfHairGrowth, N::ElixirOfTheMustache, N::EssenceOfColor}));
}

// NeedPotion belongs to the health list but has no recipe, so being listed under a category does
// not mean that an item can be looked up here. The exception carries the name asked for.
TEST_F(QueriesTest, PotionWithoutARecipeThrowsTheNamedException) {
    for (Name item : {N::None, N::Toad, N::Hair_1, N::NeedPotion}) {
        try {
            db_->GetRecipeByPotionName(item);
            FAIL() << engine::EnumName(item);
        } catch (const RecipeNotFoundException& e) {
            EXPECT_EQ(e.Potion(), item);
        }
    }
}

TEST_F(QueriesTest, CommonIngredientsHandedOut) {
    std::vector<int> start = CommonStock();
    // Amounts outside 1 to 15 are ignored, not clamped: 16 is more than the 15 kinds there are,
    // and nothing is handed out.
    db_->SetRandomElements(0);
    db_->SetRandomElements(16);
    db_->SetRandomElements(-1);
    EXPECT_EQ(CommonStock(), start);

    db_->SetRandomElements(6);
    std::vector<int> after = CommonStock();
    int raised = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        // No kind may rise by more than one. Together with the total of 6 this proves that six
        // different kinds were raised.
        EXPECT_TRUE(after[i] == start[i] || after[i] == start[i] + 1);
        raised += after[i] - start[i];
    }
    EXPECT_EQ(raised, 6);

    // Without an argument every one of the 15 kinds gets one more, whatever was drawn before.
    db_->SetRandomElements();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(CommonStock()[i], after[i] + 1);
}

// Unlike SetRandomElements, this query clamps its amount: -3 gives an empty list, and 16 or 100
// give all 15 kinds.
TEST_F(QueriesTest, RandomCommonIngredientsAreDistinct) {
    std::vector<Name> common = db_->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    struct Case {
        int amount;
        size_t size;
    } cases[] = {{0, 0}, {-3, 0}, {4, 4}, {15, 15}, {16, 15}, {100, 15}};
    for (const auto& c : cases) {
        std::vector<Name> drawn = db_->GetRandomIngridients(c.amount);
        EXPECT_EQ(drawn.size(), c.size) << c.amount;
        // A set drops duplicates, so equal sizes mean that no name was drawn twice.
        EXPECT_EQ(std::set<Name>(drawn.begin(), drawn.end()).size(), drawn.size()) << c.amount;
        for (Name n : drawn) EXPECT_NE(std::find(common.begin(), common.end(), n), common.end());
    }
    engine::Random::InitState(7);
    auto first = db_->GetRandomIngridients(5);
    // The same seed has to give the same five names in the same order, which ties the draw to the
    // engine's generator.
    engine::Random::InitState(7);
    EXPECT_EQ(db_->GetRandomIngridients(5), first);
}

TEST_F(QueriesTest, IngredientsOfAKindInTableOrder) {
    std::vector<Name> common, main;
    for (int n = 25; n <= 39; ++n) common.push_back(static_cast<Name>(n));
    for (int n = 40; n <= 55; ++n) main.push_back(static_cast<Name>(n));
    EXPECT_EQ(db_->GetIngredientsOfType(TypeOfIngridient::RANDOM), common);
    EXPECT_EQ(db_->GetIngredientsOfType(TypeOfIngridient::MAIN), main);
    EXPECT_TRUE(db_->GetIngredientsOfType(TypeOfIngridient::PAID).empty());
    auto mine = db_->GetIngredientsOfType(TypeOfIngridient::MAIN);
    // Emptying the list received here must not affect the next query, which still finds all 16
    // main ingredients.
    mine.clear();
    EXPECT_EQ(db_->GetIngredientsOfType(TypeOfIngridient::MAIN).size(), 16u);
}

// The lists are copied into vectors so that their order is compared too. NeedPotion comes first
// for the lips and for health, but the colours do not have it. Asking for the accessories of a
// potion that is not a beauty category throws instead of giving an empty list, and
// CheckBeautyCategory tells the two apart beforehand.
TEST_F(QueriesTest, BeautyAndCategoryLists) {
    EXPECT_TRUE(db_->CheckBeautyCategory(N::EssenceOfColor));
    EXPECT_FALSE(db_->CheckBeautyCategory(N::GhostPotion));
    auto lips = db_->GetAccessoryByBeautyCategory(N::ElixirOfTheLips);
    EXPECT_EQ(std::vector<Name>(lips.begin(), lips.end()),
              (std::vector<Name>{N::NeedPotion, N::Month_1, N::Month_2, N::Month_3, N::Month_4}));
    auto colours = db_->GetAccessoryByBeautyCategory(N::EssenceOfColor);
    EXPECT_EQ(std::vector<Name>(colours.begin(), colours.end()),
              (std::vector<Name>{N::COLOR_BLACK, N::COLOR_BLUE, N::COLOR_GREEN, N::COLOR_PINK, N::COLOR_RED}));
    EXPECT_THROW(db_->GetAccessoryByBeautyCategory(N::GhostPotion), GameDataException);
    auto health = db_->GetPotionsByCategory(CategoryPotion::PotionsOfHealth);
    EXPECT_EQ(std::vector<Name>(health.begin(), health.end()),
              (std::vector<Name>{N::NeedPotion, N::ElixirForColds, N::ElixirAntipyretic, N::ElixirOfLifeForce,
                                 N::ElixirYouth}));
}

}  // namespace
}  // namespace game
