/*
 * Plays the stall scene through its controllers and buttons and checks what each action does to
 * the money, the stock, the saved prefs and the objects on screen. Each test opens "Leprikon"
 * before it looks anything up, because the lookups go by scene path and give null until then.
 * Money and stock live in the one DataBase instance, so cases within a test inherit them unless
 * they set them. Tests that set no money rely on a start of 300 coins.
 */
#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "engine/render/particle_system.h"
#include "game/data/data_base.h"
#include "game/navigation/cell_controller.h"
#include "game/navigation/ghost_controller.h"
#include "game/navigation/lepricon_controller.h"
#include "game/navigation/navigation_fixture.h"

namespace game {
namespace {

class StallTest : public testing::NavigationTest {
protected:
    static DataBase* Db() { return DataBase::GetInstance(); }
    static int Stock(Name name) { return Db()->GetValueByName(name)->GetAmount(); }
    // MoneyTransaction takes a difference, not a total: going from 261 to 10 coins books -251.
    static void SetMoney(int money) { Db()->MoneyTransaction(money - Db()->GetAmountMoney()); }
    static LepriconController* Stall() { return Find<LepriconController>("Stall"); }
    static CellController* Cell(const std::string& name) { return Find<CellController>("Stall/Cells/" + name); }
    // Holds one count per common ingredient in the order the database lists them, so two results
    // can be compared index by index.
    static std::vector<int> CommonStock() {
        std::vector<int> stock;
        for (Name n : Db()->GetIngredientsOfType(TypeOfIngridient::RANDOM)) stock.push_back(Stock(n));
        return stock;
    }
};

TEST_F(StallTest, APurchaseNeedsTheWholePriceAndAddsTheItemAndSixDistinctCommons) {
    struct Case {
        int money;
        Name item;
        bool bought;
    };
    // Exactly the price is enough, one coin less is not. Toad is itself one of the commons, which
    // changes the counts below.
    const Case cases[] = {{39, Name::WoolOfTheBeast, true}, {38, Name::WoolOfTheBeast, false}, {300, Name::Toad, true}};
    OpenScene("Leprikon");
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.item) + " with " + std::to_string(c.money));
        SetMoney(c.money);
        const std::vector<int> commons = CommonStock();
        const int before = Stock(c.item);
        int bought_events = 0;
        Stall()->OnBuy.Add([&] { ++bought_events; });
        EXPECT_EQ(Stall()->Buy(c.item, 39), c.bought);
        EXPECT_EQ(Db()->GetAmountMoney(), c.bought ? c.money - 39 : c.money);
        EXPECT_EQ(bought_events, c.bought ? 1 : 0);
        int added = 0, raised = 0;
        const std::vector<int> after = CommonStock();
        for (size_t i = 0; i < after.size(); ++i) {
            added += after[i] - commons[i];
            raised += after[i] > commons[i];
        }
        const bool common = c.item == Name::Toad;
        EXPECT_EQ(added, c.bought ? 6 + (common ? 1 : 0) : 0);
        // Six distinct commons; a bought common may be one of them and then gains 2.
        const int expected_raised = !c.bought ? 0 : (common && Stock(c.item) - before == 1) ? 7 : 6;
        // For Toad the total added is 7 either way: seven kinds rise by 1 if the six drawn leave
        // it out, or six kinds rise, Toad by 2, if they include it.
        EXPECT_EQ(raised, expected_raised);
        if (!common) {
            EXPECT_EQ(Stock(c.item), before + (c.bought ? 1 : 0));
        }
        // The handler refers to this turn's bought_events and the same stall serves the next case,
        // so it has to go before the variable does.
        Stall()->OnBuy = {};
    }
}

TEST_F(StallTest, APurchaseIsStoredWithItsMoneyAndSurvivesARestart) {
    OpenScene("Leprikon");
    ASSERT_TRUE(Stall()->Buy(Name::WoolOfTheBeast, 39));
    Frames(1);
    // The application is killed now: what the next run reads is the file as last saved.
    ReloadStoreFromDisk();
    EXPECT_EQ(engine::Prefs::GetInt(Const::MONEY), 261);
    // The comma after the amount ends the number, so an amount of 10 or more would not match.
    EXPECT_NE(engine::Prefs::GetString(Const::DB).find(R"({"name":47,"amount":1,)"), std::string::npos);
}

TEST_F(StallTest, OnlyTheMissingMainIngredientPulsesFromASecondAfterOpeningUntilBought) {
    struct Case {
        const char* status;
        int wool;
        bool pulses;
    };
    for (const Case& c : {Case{"NeedIngridient", 0, true}, Case{"NeedIngridient", 1, false}, Case{"Shop", 0, false}}) {
        SCOPED_TRACE(std::string(c.status) + " wool " + std::to_string(c.wool));
        // Status and stock must be in place before the scene opens, since the stall sets its flags
        // then.
        engine::Prefs::SetString(DataBase::kStatusGameKey, c.status);
        Db()->Replenish(Name::WoolOfTheBeast, c.wool - Stock(Name::WoolOfTheBeast));
        OpenScene("Leprikon");
        EXPECT_EQ(Stall()->NeedIndgridient, Name::WoolOfTheBeast);
        EXPECT_EQ(Stall()->IsNeedIngridient, c.pulses);
        EXPECT_FALSE(Cell("WoolOfTheBeast")->IsPulsing());
        Seconds(1.1f);
        EXPECT_EQ(Cell("WoolOfTheBeast")->IsPulsing(), c.pulses);
        EXPECT_FALSE(Cell("Amanita")->IsPulsing());
        if (c.pulses) {
            Cell("WoolOfTheBeast")->Click();
            EXPECT_FALSE(Cell("WoolOfTheBeast")->IsPulsing());
            EXPECT_TRUE(Stall()->IsNeedIngridient) << "the flags stay until the stall opens again";
        }
        engine::SceneManager::Shutdown();
    }
}

TEST_F(StallTest, ACellTakesOneTapASecondAndARefusalChangesNothing) {
    OpenScene("Leprikon");
    CellController* cell = Cell("WoolOfTheBeast");
    engine::Button* button = Find<engine::Button>("Stall/Cells/WoolOfTheBeast/Button");
    EXPECT_EQ(Find<engine::Text>("Stall/Cells/WoolOfTheBeast/Price")->GetText(), "39");
    EXPECT_FALSE(Find<engine::Text>("Stall/Cells/WoolOfTheBeast/Amount")->Enabled());
    // Two presses cost one price: 300 - 39 = 261, where a second purchase would leave 222.
    button->Press();
    button->Press();
    EXPECT_EQ(Db()->GetAmountMoney(), 261);
    EXPECT_FALSE(button->Interactable());
    Seconds(1.1f);
    EXPECT_TRUE(button->Interactable());
    SetMoney(10);
    // Click does not go through the button, so the refusal comes from the money, 10 against 39;
    // the stock of 1 is from the first press.
    cell->Click();
    EXPECT_EQ(Db()->GetAmountMoney(), 10);
    EXPECT_EQ(Stock(Name::WoolOfTheBeast), 1);
}

TEST_F(StallTest, TheCoinBurstEmitsAParticlePerTenCoinsOfThePricePlusOne) {
    OpenScene("Leprikon");
    // The rate is the whole tens of the price plus one: 25 gives 2 + 1 = 3, and 5 gives 0 + 1 = 1.
    // The prices sum to 100, so the starting coins cover all four clicks.
    for (auto [price, rate] : {std::pair{5, 1}, {10, 2}, {25, 3}, {60, 7}}) {
        CellController* cell = Cell("Amanita");
        cell->price = price;
        Stall()->ItemClick(cell);
        auto bursts = engine::GameObject::FindObjectsOfType<engine::ParticleSystem>();
        ASSERT_GE(bursts.size(), 2u);
        // Taking back() as the newest copy relies on the search returning objects in creation
        // order.
        EXPECT_FLOAT_EQ(bursts.back()->RateOverTime(), static_cast<float>(rate)) << price;
        EXPECT_TRUE(bursts.back()->IsPlaying());
    }
    Seconds(5.1f);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::ParticleSystem>().size(), 1u) << "the copies are gone";
}

TEST_F(StallTest, AGhostTapShakesOnceAndIgnoresTapsUntilItIsBackInHiding) {
    OpenScene("Leprikon");
    GhostController* ghost = Find<GhostController>("Ghost");
    ghost->ShowGhost2();
    EXPECT_EQ(ghost->startPosition, engine::Vector3(-13, -9, 0));
    Seconds(3.1f);
    EXPECT_NEAR(ghost->GetTransform()->Position().x, -8, 1e-3);
    ghost->OnMouseDown();
    EXPECT_TRUE(ghost->isClick);
    EXPECT_FALSE(ghost->delayCallMoveBack.IsActive());
    ghost->OnMouseDown();  // ignored while it shakes
    Seconds(1.05f);
    ghost->OnMouseDown();  // ignored while it retreats
    // This covers the way back from -8 to -13; isClick has to be false again by its end, so that
    // the ghost can take a new tap.
    Seconds(3.1f);
    EXPECT_FALSE(ghost->isClick);
    EXPECT_NEAR(ghost->GetTransform()->Position().x, -13, 1e-3);
}

}  // namespace
}  // namespace game
