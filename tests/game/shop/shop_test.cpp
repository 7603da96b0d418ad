// The shop's rules at their edges: the greeting's callback, the exit walk, the saved customer,
// the tint of the eye orders, leaving the scene at any step, coins that pay once, and the debug
// keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "game/data/const.h"
#include "game/data/data_base.h"
#include "game/shop/book_controller2.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/buyer_manager.h"
#include "game/shop/coin_controller.h"
#include "game/shop/seller_controller.h"
#include "game/shop/shop_fixture.h"
#include "game/shop/think_controller.h"

namespace game {
namespace {

// Runs the shop scene on game time and checks its rules from three sides: live objects found in
// the scene, the static order cursor and status, and the saved prefs. A test that opens the shop
// with StatusGame::Shop lets the shop serve the order itself; the default Map status leaves nobody
// served, so the test can stage a customer, coins or books alone. The finders search the scene at
// each call instead of keeping pointers, because OpenShop and LoadScene replace the objects. They
// can return null while a scene has no such object, which the waits allow for.
class ShopRulesTest : public testing::ShopTest {
protected:
    static SellerController* Seller() { return engine::GameObject::FindObjectOfType<SellerController>(); }
    static CoinController* Coins() { return engine::GameObject::FindObjectOfType<CoinController>(); }
    static w9dr::Update::BookController2* Books() {
        return engine::GameObject::FindObjectOfType<w9dr::Update::BookController2>();
    }
    static int Money() { return DataBase::GetInstance()->GetAmountMoney(); }
    static int LiveCoins() { return static_cast<int>(engine::GameObject::FindObjectsOfType<CoinController::Coin>().size()); }
    static std::string Pref(const std::string& key) { return engine::Prefs::GetString(key, "<none>"); }
};

// For order 3 the callback is due at 3.2 + 3.6 = 6.8 s and the end at 6.8 + 3.4 = 10.2 s. Order 39
// has two clips, so the callback comes after the first, at 3.6 s, and the end at 7.3 s.
TEST_F(ShopRulesTest, TheGreetingCallsBackRightBeforeItsLastClipAndStopsTalkingAfterIt) {
    struct Case {
        int order;
        float callback_at;  // the clips before the last
        float ends_at;      // all clips
    };
    // Order 3: "kx-31" 3.2 s, "kx-9" 3.6 s, "kx-32" 3.4 s; order 39: "kx-9", then "kx-43" 3.7 s.
    const Case cases[] = {{3, 6.8f, 10.2f}, {39, 3.6f, 3.6f + 3.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("order " + std::to_string(c.order));
        OpenShop(c.order);
        const float start = engine::Time::GetTime();
        // Stays at -1 if the callback is never made, which then fails the time check below.
        float called = -1;
        // The callback writes to locals of this loop turn, so the greeting has to end before the
        // turn does; the wait below sees to that.
        Seller()->StartCoroutine(Seller()->SpeakToEnterClient([&] { called = engine::Time::GetTime() - start; }));
        auto* animator = Seller()->GetComponent<engine::Animator>();
        // No frame has run since the start, so the flag must be set in the coroutine's first step.
        EXPECT_TRUE(animator->GetBool("IsSpeak"));
        ASSERT_TRUE(RunUntil([&] { return !animator->GetBool("IsSpeak"); }, 20));
        EXPECT_NEAR(called, c.callback_at, 0.05f);
        EXPECT_NEAR(engine::Time::GetTime() - start, c.ends_at, 0.1f);
    }
}

TEST_F(ShopRulesTest, OnlyTheEightOffStagePotionsSkipTheWalkOut) {
    for (const auto& row : PotionManager::Data()) {
        SCOPED_TRACE(engine::EnumName(row.Potion));
        PotionManager::SetLastOpenedPotion(row.Index);
        const bool off_stage = row.Potion == Name::GhostPotion || row.Potion == Name::ElixirSuperMagic ||
                               row.Potion == Name::TransformationsDressings || row.Category == CategoryPotion::PotionsOfTransformation;
        // The rule is asked for each row of the potion table, so a new potion in one of the
        // off-stage groups is covered without a change here.
        EXPECT_EQ(BuyerController::IsNoExitPotion(row.Potion), off_stage);
    }
    OpenShop(1);  // the dog's beard: he walks out and goes
    auto buyer = BuyerManager::GenerateBuyerFromPreservation({Personage::DOG, "Idle", 0, "default"});
    ASSERT_TRUE(buyer);
    // A Ref turns false once its object is destroyed, which is how the dog's removal is seen
    // below.
    engine::Ref<engine::GameObject> dog = buyer->Object();
    ASSERT_TRUE(buyer->Exit().has_value());
    // By 3.05 s he must be back at the start position but still exist; by 4.15 s in all he must be
    // gone.
    Seconds(3.05f);
    EXPECT_NEAR((dog->GetTransform()->Position() - BuyerController::StartPosition).Magnitude(), 0, 0.01f);
    Seconds(1.1f);
    EXPECT_FALSE(dog);
    PotionManager::SetLastOpenedPotion(39);  // the ghost potion took him away already
    // The same buyer now gets an empty optional: the answer follows the order cursor, which was
    // the only thing set in between.
    EXPECT_FALSE(buyer->Exit().has_value());
}

TEST_F(ShopRulesTest, TheSavedCustomerComesBackAtTheCounterAndMissingKeysGiveTheOrdersCustomer) {
    OpenShop(5);  // the plomp's tattoo
    auto plomp = BuyerManager::GenerateBuyerFromPreservation({Personage::GLOMPO, "tatu", 0, "PlompPapa"});
    BuyerManager::SaveBuyer(*plomp);
    EXPECT_EQ(Pref(BuyerManager::kPersonageKey), "GLOMPO");
    EXPECT_EQ(Pref(BuyerManager::kAnimationKey), "tatu");
    EXPECT_EQ(Pref(BuyerManager::kSkinKey), "PlompPapa");
    // Builds a second customer from the three saved keys; he stands at the counter at once, with
    // no walk in.
    auto back = BuyerManager::LoadBayer();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Personage, Personage::GLOMPO);
    EXPECT_EQ(back->Transform()->Position(), BuyerController::EndPosition);
    EXPECT_EQ(back->Export().Animation, "tatu");
    EXPECT_EQ(back->Skin(), "PlompPapa");

    // A customer with no clip playing saves an empty animation.
    back->GetAnimator()->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(back->Export().Animation, "");

    // One round removes the key and the other stores a name the loader does not accept. Both must
    // fall back to the customer of order 5, who is GLOMPO, and log one error.
    for (const char* stored : {"<delete>", "WOLF"}) {
        SCOPED_TRACE(stored);
        // Cleared each round so that the count of one error belongs to this round alone.
        log_.Clear();
        if (std::string(stored) == "<delete>")
            engine::Prefs::DeleteKey(BuyerManager::kPersonageKey);
        else
            engine::Prefs::SetString(BuyerManager::kPersonageKey, stored);
        auto fresh = BuyerManager::LoadBayer();
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->Personage, Personage::GLOMPO);
        EXPECT_EQ(fresh->Transform()->Position(), BuyerController::EndPosition);
        EXPECT_EQ(Errors(), 1);
    }
}

TEST_F(ShopRulesTest, AnEyeOrderStoresItsTintWhenTheBubbleShowsAndLeavesTheStatusAlone) {
    OpenShop(2, StatusGame::Shop);  // EYES_1 for the cat
    // Opening the scene alone must store no tint; it appears only with the bubble.
    EXPECT_EQ(Pref(Const::COLOR_COOK_POTION), "<none>");
    auto* think = engine::GameObject::FindObjectOfType<w9dr::Update::ThinkController>();
    ASSERT_TRUE(RunUntil([&] { return think->Root() != nullptr; }, 20));
    EXPECT_EQ(Pref(Const::ACCESSORY_COOK_POTION), "ElixirTheEye");
    // No fixed colour is expected. Whatever name was stored is parsed, and the bubble's picture
    // must carry the dictionary's colour for it.
    const auto color = engine::EnumParse<PotionColor>(Pref(Const::COLOR_COOK_POTION));
    ASSERT_TRUE(color);
    EXPECT_EQ(think->PotionImage->GetColor(), Const::ColorDictionary[*color]);
    EXPECT_EQ(think->PotionImage->GetSprite(), DataBase::GetInstance()->GetSpriteByEnum(Name::EYES_1));
    EXPECT_EQ(DataBase::Status(), StatusGame::Shop);
}

TEST_F(ShopRulesTest, LeavingBeforeTheHandOverKeepsTheOrderAndLeavingDuringTheWalkOutKeepsItServed) {
    struct Case {
        const char* when;
        float seconds;  // after opening the shop at order 1 (the dog's beard, brewed here)
        int cursor;
    };
    const Case cases[] = {{"mid-greeting", 4, 1}, {"mid-book", 14, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        OpenShop(1, StatusGame::Shop);
        Seconds(c.seconds);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
        // Gives anything still running from the shop a second in which it could wrongly move the
        // cursor or the status.
        Seconds(1);
        EXPECT_EQ(PotionManager::LastOpenedPotion(), c.cursor);
        EXPECT_EQ(DataBase::Status(), StatusGame::Shop);
    }
    // Served, then left while the dog walks out: the next visit serves order 2.
    OpenShop(1, StatusGame::Shop);
    // Books() is tested first because the books may not be there yet; the right small book counts
    // as ready once its selection particle is active.
    ASSERT_TRUE(RunUntil([] { return Books() && Books()->MiniBook(Books()->TrueBookIndex()) && Books()->SelectParticle->GetGameObject()->ActiveSelf(); }, 30));
    // Calls the click handler directly, so this test does not depend on where the book is on
    // screen.
    Books()->BookClickHandler(Books()->TrueBookIndex());
    ASSERT_TRUE(RunUntil([] { return Books()->LivePageController() && Books()->LivePageController()->Waiter; }, 3));
    // The page stops at its waiter, and the brewing goes on only after Continue.
    Books()->LivePageController()->Waiter->Continue();
    // The cursor moving from 1 to 2 marks the hand-over, so the scene is left right after it, with
    // the dog still on his way out.
    ASSERT_TRUE(RunUntil([] { return PotionManager::LastOpenedPotion() == 2; }, 40));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    // Long enough for the rest of the walk; the cursor must neither fall back to 1 nor move on to
    // 3.
    Seconds(5);
    EXPECT_EQ(PotionManager::LastOpenedPotion(), 2);
    EXPECT_EQ(DataBase::Status(), StatusGame::Shop);
}

TEST_F(ShopRulesTest, ACoinPaysOnceWhetherTappedTimedOrGone) {
    OpenShop(1);
    // Payments are compared with this balance, so the starting money does not matter.
    const int before = Money();
    Coins()->GenerateCoin(0);
    EXPECT_EQ(LiveCoins(), 0);

    Coins()->GenerateCoin(1);
    auto* tapped = engine::GameObject::FindObjectOfType<CoinController::Coin>();
    Seconds(1);
    ASSERT_TRUE(Tap(tapped->GetGameObject()));
    Seconds(0.6f);
    // The amount varies from 10 to 39, so the exact sum is kept for the checks that follow.
    const int paid = Money() - before;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 39);
    Seconds(5);  // the timer's collection has nothing left to pay
    EXPECT_EQ(Money() - before, paid);
    EXPECT_EQ(LiveCoins(), 0);

    Coins()->GenerateCoin(1);
    // The coin disappears before its timer runs out, so the later collection must pay nothing and
    // log no error.
    engine::Object::Destroy(engine::GameObject::FindObjectOfType<CoinController::Coin>()->GetGameObject());
    Seconds(6);
    EXPECT_EQ(Money() - before, paid);

    Key(engine::KeyCode::M);
    EXPECT_EQ(LiveCoins(), 3);
    Seconds(6);
    // The three coins of the M key are left to the timer; at 10 or more each they add at least 30.
    EXPECT_GE(Money() - before, paid + 30);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShopRulesTest, TheBookKeysActOnlyWhenThereIsSomethingToOpenOrClose) {
    OpenShop(3);  // no order runs: no books yet
    // With no books made, closing and opening must both do nothing, and the error count at the end
    // covers these presses too.
    Key(engine::KeyCode::C);
    Key(engine::KeyCode::O);
    EXPECT_FALSE(Books()->LiveBigBook());
    Books()->CreateBooks();
    Key(engine::KeyCode::O);
    engine::GameObject* book = Books()->LiveBigBook();
    ASSERT_TRUE(book);
    Key(engine::KeyCode::O);
    // Comparing the pointers shows that a second O keeps the open book instead of replacing it.
    EXPECT_EQ(Books()->LiveBigBook(), book);
    Key(engine::KeyCode::P);  // flips the live book, which has no pages filled: nothing to turn
    Key(engine::KeyCode::C);
    // Closing takes time, so the book is looked for only after 2.6 s.
    Seconds(2.6f);
    EXPECT_FALSE(Books()->LiveBigBook());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShopRulesTest, NoShippedSceneHoldsTheStatusResettingTestComponent) {
    const std::filesystem::path scenes = std::filesystem::path(POTIONSHOP_SOURCE_DIR) / "assets" / "scenes";
    // Looks at the entries directly in the folder; a missing folder makes the iterator throw, so
    // the test cannot pass by finding nothing to read.
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        std::ifstream in(entry.path());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("w9dr.Update.Test"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace game
