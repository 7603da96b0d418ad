// All 46 orders of the cycle served in a row from a fresh save, tapped at their screen points as a
// child would, with a laboratory that brews at once and sends the potion back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/behaviour.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/shop/book_controller2.h"
#include "game/shop/shop_fixture.h"

namespace game {
namespace {

// The laboratory of this test: the potion is ready once the scene has faded in.
class InstantLaboratory : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Brew()); }

private:
    static engine::Routine Brew() {
        co_await engine::Seconds(1.5f);
        DataBase::SetStatus(StatusGame::ReturnPotion);
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::NewShop, -1);
    }
};

class OrderCycleTest : public testing::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        engine::TypeRegistry::Register<InstantLaboratory>("InstantLaboratory");
        const auto lab = folder_ / "PotionLaboratory.scene.json";
        std::filesystem::create_directories(folder_);
        std::ofstream(lab) << R"({"objects": [{"name": "Lab", "components": [{"type": "InstantLaboratory"}]}]})";
        engine::Resources::Redirect("scenes/PotionLaboratory", lab.string());
    }
    static w9dr::Update::BookController2* Books() {
        return engine::GameObject::FindObjectOfType<w9dr::Update::BookController2>();
    }
    int Payments() const {
        int n = 0;
        for (const auto& e : log_.entries) n += e.message.find("MONEY") != std::string::npos;
        return n;
    }
};

TEST_F(OrderCycleTest, EveryOrderOfTheCycleIsHandedOverAndPaysAndTheCursorWrapsToTheFirst) {
    OpenShop(1, StatusGame::Shop);
    const int money = DataBase::GetInstance()->GetAmountMoney();
    for (int order = 1; order <= PotionManager::kOrderCount; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        ASSERT_EQ(PotionManager::LastOpenedPotion(), order);
        // The sparkle marks the right book once the books have flown in.
        ASSERT_TRUE(RunUntil(
            [] {
                auto* books = Books();
                auto* right = books ? books->MiniBook(books->TrueBookIndex()) : nullptr;
                return right && books->SelectParticle && books->SelectParticle->GetTransform()->Parent() == right;
            },
            30));
        ASSERT_TRUE(Tap(Books()->MiniBook(Books()->TrueBookIndex())->GetGameObject()));
        ASSERT_TRUE(RunUntil([] { return Books()->LivePageController() && Books()->LivePageController()->Waiter; }, 3));
        w9dr::Update::PageController* pages = Books()->LivePageController();
        engine::Image* wanted = pages->UpImage->GetSprite() == pages->NeedSprite() ? pages->UpImage.Get() : pages->DownImage.Get();
        ASSERT_EQ(wanted->GetSprite(), pages->NeedSprite());
        ASSERT_TRUE(Tap(wanted->GetGameObject()));
        // Cooked and tinted orders go to the laboratory and come back; the others are brewed here.
        ASSERT_TRUE(RunUntil([order] { return PotionManager::LastOpenedPotion() != order; }, 90))
            << engine::SceneManager::GetActiveScene()->Name() << " " << (log_.entries.empty() ? "" : log_.entries.back().message);
        EXPECT_EQ(DataBase::Status(), StatusGame::Shop);
    }
    EXPECT_EQ(PotionManager::LastOpenedPotion(), 1);
    Seconds(6);
    EXPECT_EQ(Payments(), 3 * PotionManager::kOrderCount);
    const int earned = DataBase::GetInstance()->GetAmountMoney() - money;
    EXPECT_GE(earned, 3 * PotionManager::kOrderCount * 10);
    EXPECT_LE(earned, 3 * PotionManager::kOrderCount * 39);
    EXPECT_EQ(Errors(), 0);
    for (const auto& e : log_.entries)
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) ADD_FAILURE() << e.message;
}

}  // namespace
}  // namespace game
