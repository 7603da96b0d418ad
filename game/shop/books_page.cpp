/*
 * Switches the page's collider every frame by comparing two page values of the book.
 */
#include "game/shop/books_page.h"

#include "engine/physics/collider2d.h"

namespace game {

void BooksPage::Reflect(engine::FieldVisitor& f) {
    f("targetScene", targetScene);
    f("audioIndex", audioIndex);
    f("mgBuilder", mgBuilder);
}

void BooksPage::Update() {
    engine::PageTurningBook* book = mgBuilder.Get();
    auto* collider = GetComponent<engine::Collider2D>();
    if (!book || !collider) return;
    // GetPage is a float: 2.4 against a current page of 3 disables the collider, and exactly 3
    // enables it.
    collider->SetEnabled(book->GetPage() == static_cast<float>(book->GetCurrentPage()));
}

}  // namespace game
