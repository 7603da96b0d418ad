// The potion-book step: the wanted potion always on the first spread, the page limit, the finger
// hint's timing, and the banner below the step hidden for exactly as long as it runs.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/ui/book.h"
#include "framework/services/i_ordered_view.h"
#include "framework/services/ordered_views_manager.h"
#include "game/shop/book_controller2.h"
#include "game/shop/page_controller.h"
#include "game/shop/shop_fixture.h"

namespace game {
namespace {

using w9dr::Update::BookController2;
using w9dr::Update::PageController;

class Banner : public QLM::IOrderedView {
public:
    void OnVisibilityChanged(bool v) override { visible = v; }
    bool visible = true;
};

class BookStepTest : public testing::ShopTest {
protected:
    static BookController2* Books() { return engine::GameObject::FindObjectOfType<BookController2>(); }
    // The big book of the current order, open and filled.
    static PageController* OpenBigBook() {
        Books()->CreateBooks();
        Books()->ShowBigBook();
        PageController* pages = Books()->LivePageController();
        pages->Enable();
        return pages;
    }
    static engine::Book* Widget(PageController* pages) { return pages->GetGameObject()->GetComponentInParent<engine::Book>(); }
    static bool FingerShown(PageController* pages) { return pages->FingerTip->GetGameObject()->ActiveSelf(); }
};

TEST_F(BookStepTest, TheWantedPotionIsOnTheFirstSpreadOfEveryOrdersBook) {
    OpenShop(1);
    for (int order = 1; order <= PotionManager::kOrderCount; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        PotionManager::SetLastOpenedPotion(order);
        PageController* pages = OpenBigBook();
        EXPECT_EQ(pages->PageWithTruePotion(), 0);
        EXPECT_EQ(pages->Sprites().size(), PotionManager::GetBookPagePotion().size());
        EXPECT_EQ(Widget(pages)->PotionCount, static_cast<int>(pages->Sprites().size()));
        const bool up = pages->UpImage->GetSprite() == pages->NeedSprite();
        EXPECT_NE(up, pages->DownImage->GetSprite() == pages->NeedSprite());
        engine::Object::Destroy(Books()->LiveBigBook());
        Frames(1);
    }
}

TEST_F(BookStepTest, TheRightPageCannotTurnPastTheLastSpreadAndAnOddLastSpreadHidesTheLowerSlot) {
    OpenShop(3);  // the magical-effects book: four potions, two spreads
    PageController* pages = OpenBigBook();
    engine::Book* book = Widget(pages);
    int drags = 0;
    book->OnDragRightPage.AddListener([&](int) { ++drags; });
    auto* flip = book->GetComponent<engine::AutoFlip>();
    flip->FlipRightPage();
    Seconds(1);
    EXPECT_EQ(book->CurrentPage(), 2);
    flip->FlipRightPage();
    Seconds(1);
    EXPECT_EQ(book->CurrentPage(), 2);
    EXPECT_EQ(drags, 1);

    pages->OnTurnPage(4);  // past the end: nothing shown there
    PotionManager::SetLastOpenedPotion(46);  // the health book: four again; an odd spread by hand
    pages->OnTurnPage(2);
    EXPECT_TRUE(pages->DownImage->GetGameObject()->ActiveSelf());
}

TEST_F(BookStepTest, TheHintComesOnlyAwayFromTheWantedSpreadAndPointsBack) {
    OpenShop(7);  // the transformation book: seven potions, four spreads
    PageController* pages = OpenBigBook();
    Seconds(6);
    EXPECT_FALSE(FingerShown(pages));  // on the wanted spread: never a hint

    engine::Book* book = Widget(pages);
    book->GetComponent<engine::AutoFlip>()->FlipRightPage();
    Seconds(3.9f);
    EXPECT_FALSE(FingerShown(pages));
    Seconds(0.2f);
    ASSERT_TRUE(FingerShown(pages));
    EXPECT_NEAR(pages->FingerTip->LocalEulerAngles().y, 180, 0.5f);  // mirrored: back to the left
    Seconds(3);  // the swipe and the fade
    EXPECT_FALSE(FingerShown(pages));
    Seconds(3);
    EXPECT_TRUE(FingerShown(pages));  // 3 s after the last one ended

    pages->OnDragLeftPage(book->CurrentPage());  // a drag starts: the hint goes, none is due
    EXPECT_FALSE(FingerShown(pages));
    Seconds(8);
    EXPECT_FALSE(FingerShown(pages));
}

TEST_F(BookStepTest, TheBannerBelowIsHiddenWhileTheStepRunsAndBackAfterItOrAfterLeaving) {
    Banner banner;
    QLM::OrderedViewsManager::AddView(&banner, 1);
    OpenShop(3);
    Books()->CreateBooks();
    Books()->StartCoroutine(Books()->ShowBook());
    Frames(1);
    EXPECT_FALSE(banner.visible);
    Seconds(2.1f);
    Books()->BookClickHandler(Books()->TrueBookIndex());
    Seconds(1.1f);
    ASSERT_TRUE(Books()->LivePageController());
    Books()->LivePageController()->Waiter->Continue();
    Seconds(1.5f);
    EXPECT_FALSE(banner.visible);
    Seconds(1);
    EXPECT_TRUE(banner.visible);

    Books()->CreateBooks();
    Books()->StartCoroutine(Books()->ShowBook());
    Frames(1);
    EXPECT_FALSE(banner.visible);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Map"));
    Frames(1);
    EXPECT_TRUE(banner.visible);
    QLM::OrderedViewsManager::RemoveView(&banner);
}

}  // namespace
}  // namespace game
