#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/need_ingridient_indicator.h"
#include "game/navigation/lepricon_controller.h"

namespace game {
namespace {

using N = Name;

class IndicatorTest : public testing::LaboratoryTest {
protected:
    static engine::GameObject* StallWindow() {
        return engine::GameObject::Find("Stall/NeedIngridientIndicator/Window");
    }
    static LepriconController* Stall() { return Find<LepriconController>("Stall"); }
};

TEST_F(IndicatorTest, TheWindowShowsOnlyWhileTheOrdersMainIngredientIsMissing) {
    struct Case {
        const char* status;
        int order;  // 3: the raven's egg; 4: no main ingredient
        int stock;
        bool shown;
    };
    const Case cases[] = {{"NeedIngridient", 3, 0, true}, {"NeedIngridient", 3, 1, false},
                          {"Cooking", 3, 0, false},       {"Shop", 3, 0, false},
                          {"NeedIngridient", 4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " order " + std::to_string(c.order) + " stock " + std::to_string(c.stock));
        Order(c.order, c.status, "POTION");
        Stock(N::TheRavensEgg, c.stock);
        OpenScene("Leprikon");
        engine::GameObject* window = StallWindow();
        EXPECT_EQ(window != nullptr, c.shown);
        if (window) {
            auto* image = engine::GameObject::Find("Stall/NeedIngridientIndicator/Window/Image")->GetComponent<engine::Image>();
            EXPECT_EQ(image->GetSprite(), DataBase::GetInstance()->GetSpriteByEnum(N::TheRavensEgg));
        }
    }
}

TEST_F(IndicatorTest, BuyingTheMissingIngredientShrinksTheWindowAwayInASecond) {
    Order(3, "NeedIngridient", "POTION");
    Stock(N::TheRavensEgg, 0);
    DataBase::GetInstance()->MoneyTransaction(500);
    OpenScene("Leprikon");
    engine::Ref<engine::GameObject> window = StallWindow();
    ASSERT_TRUE(window);
    const engine::Vector3 home = window->GetTransform()->Position();
    ASSERT_TRUE(Stall()->Buy(N::Toad, 10));  // a common one: the main one still lacks
    Seconds(1.1f);
    EXPECT_TRUE(window->ActiveSelf());
    ASSERT_TRUE(Stall()->Buy(N::TheRavensEgg, 10));
    Seconds(0.5f);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_NEAR(window->GetTransform()->LocalScale().x, 0.5f, 0.05f);
    Seconds(0.55f);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(window->GetTransform()->LocalScale(), engine::Vector3::One);
    EXPECT_NEAR((window->GetTransform()->Position() - home).Magnitude(), 0, 1e-3);
    ASSERT_TRUE(Stall()->Buy(N::TheRavensEgg, 10));  // found hidden: nothing shows
    Seconds(1.1f);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace game
