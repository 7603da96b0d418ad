// The page-curl book: which page a drag takes, when a released page turns or falls back, and the
// limits at both ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/book.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class BookTest : public UiTest {
protected:
    // A 400 × 200 book in the middle of the screen, its spine at the screen's centre.
    Book* MakeBook(int potions) {
        Canvas* canvas = MakeCanvas();
        RectTransform* rect = MakeRect("Book", canvas->GetTransform(), {0, 0}, {400, 200});
        rect->GetGameObject()->AddComponent<Image>();
        Book* book = rect->GetGameObject()->AddComponent<Book>();
        book->PotionCount = potions;
        for (auto* event : {&book->OnDragRightPage, &book->OnDragLeftPage, &book->OnTurnPage, &book->OnCancelTurnPage}) {
            const std::string name = event == &book->OnDragRightPage  ? "drag right"
                                     : event == &book->OnDragLeftPage ? "drag left"
                                     : event == &book->OnTurnPage     ? "turn"
                                                                      : "cancel";
            event->AddListener([this, name, book](int page) {
                events.push_back(name + " " + std::to_string(page) + " at " + std::to_string(book->CurrentPage()));
            });
        }
        spine = RectTransformUtility::ScreenRect(rect).Center();
        Frames(1);
        return book;
    }
    // A drag from `from` to `to` pixels right of the spine, released there.
    void Drag(float from, float to) {
        Pointer(PointerPhase::Began, spine + Vector2(from, 0));
        for (int i = 1; i <= 5; ++i) Pointer(PointerPhase::Moved, spine + Vector2(from + (to - from) * i / 5, 0));
        Pointer(PointerPhase::Ended, spine + Vector2(to, 0));
        Frames(60);
    }

    std::vector<std::string> events;
    Vector2 spine;
};

TEST_F(BookTest, ADragFromTheRightPagePastTheSpineTurnsForwardAndShortOfItFallsBack) {
    Book* book = MakeBook(5);
    Drag(150, 60);
    Drag(150, -150);
    Drag(-150, 150);
    EXPECT_EQ(book->CurrentPage(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"drag right 0 at 0", "cancel 0 at 0", "drag right 0 at 0", "turn 2 at 0",
                                                "drag left 2 at 2", "turn 0 at 2"}));
}

TEST_F(BookTest, NeitherEndOfTheBookTurnsFurther) {
    Book* book = MakeBook(3);
    Drag(-150, 150);  // nothing before the first spread
    EXPECT_TRUE(events.empty());
    Drag(150, -150);
    ASSERT_EQ(book->CurrentPage(), 2);
    events.clear();
    Drag(150, -150);  // the last spread: the right page stays
    EXPECT_EQ(book->CurrentPage(), 2);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
