#pragma once
// The potion-book step of an order: four category books fly in, the right one sparkles, the child
// taps it, a big page-turning book opens in its place, the child finds the ordered potion in it,
// and the book flies away. While the step runs it is registered as an external-link view, so the
// views below it (the banner) are hidden.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/data/reflect.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/store/i_external_link_view.h"
#include "game/data/category_potion.h"
#include "game/data/coroutine_waiter.h"
#include "game/shop/page_controller.h"

namespace game::w9dr::Update {

class BookController2 : public engine::Behaviour, public QLM::IExternalLinkView {
public:
    struct BooksData {
        engine::Ref<engine::Sprite> Sprite;
        engine::Color ParticleMainColor;
        engine::Color ParticleDarkColor;
        CategoryPotion Category = CategoryPotion::PotionsOfHealth;
        void Reflect(engine::FieldVisitor& f) {
            f("Sprite", Sprite);
            f("ParticleMainColor", ParticleMainColor);
            f("ParticleDarkColor", ParticleDarkColor);
            f("Category", Category);
        }
    };

    static constexpr int kBooks = 4;

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The books of the current order, off screen, in a new random order.
    void CreateBooks();
    // The whole step; ends when the big book has flown away.
    engine::Routine ShowBook();
    void BookClickHandler(int bookIndex);
    void ShowBigBook();
    void Hide();
    engine::Routine HideBigBook();

    bool IsStatic() const override { return false; }
    void Show(bool) override {}

    int TrueBookIndex() const { return _trueBookIndex; }
    engine::RectTransform* MiniBook(int index) const;
    engine::GameObject* LiveBigBook() const { return _tmpBigBook.Get(); }
    PageController* LivePageController() const { return _pageController.Get(); }

    engine::Ref<engine::Image> Fader;
    engine::Ref<engine::RectTransform> RootBooks;
    engine::Ref<engine::Sprite> TitleBookSprite;
    engine::Ref<engine::GameObject> BigBook;
    std::vector<BooksData> Data;
    engine::Ref<engine::ParticleSystem> SelectParticle;

private:
    void SelectedFalseBook(int bookIndex);
    void SelectedTrueBook(int bookIndex);
    void AddLink();
    void DeleteLink();

    std::array<engine::Ref<engine::RectTransform>, kBooks> _books;
    int _trueBookIndex = 0;
    std::shared_ptr<CoroutineWaiter> Waiter;
    engine::Ref<engine::GameObject> _tmpBigBook;
    engine::Ref<PageController> _pageController;
    bool created_ = false;
    bool linked_ = false;
};

}  // namespace game::w9dr::Update
