/*
 * Runs one round of choosing a book as a coroutine. CreateBooks has to come first: it shuffles the
 * data, notes which index is right and makes the clickable books together with a new Waiter.
 * ShowBook flies the books in and suspends on that Waiter, which is released once the animation
 * after a right click has finished. It then replaces the small books with a copy of BigBook,
 * suspends again on the page controller's own waiter and ends through HideBigBook. The link added
 * at its start is removed there, or sooner if the component is disabled or destroyed.
 */
#include "game/shop/book_controller2.h"

#include <string>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/data/instantiate.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/book.h"
#include "engine/ui/button.h"
#include "framework/store/external_links_manager.h"
#include "game/data/data_base.h"
#include "game/laboratory/tutorial/finger_utils.h"
#include "game/shop/page_controller.h"

namespace game::w9dr::Update {

namespace {

using engine::Vector3;

// The same index means the same book in all three tables: book 0 waits at x -18, comes in to -8
// and goes back to -18 when another book is chosen.
constexpr Vector3 kStart[] = {{-18, 1.5f, 0}, {18, -1.5f, 0}, {-2.7f, 12.5f, 0}, {2.7f, -12.5f, 0}};
constexpr Vector3 kShown[] = {{-8, 1, 0}, {8, -1, 0}, {-2.7f, -2, 0}, {2.7f, 2, 0}};
constexpr Vector3 kGone[] = {{-18, 1, 0}, {18, -1, 0}, {-2.7f, 12, 0}, {2.7f, -12, 0}};
constexpr Vector3 kChosen{3.35f, 0, 0};
constexpr Vector3 kChosenScale{1.54f, 1.45f, 1};
constexpr Vector3 kBigBookAt{-7.85f, 0, 0};
constexpr Vector3 kParticleAt{-1.5f, 0, 0};
constexpr engine::Vector2 kBookSize{5, 7};
constexpr engine::Vector2 kEmblemSize{2.5f, 3.5f};
constexpr float kFlyIn = 1;
constexpr float kFaderIn = 2;
constexpr float kFaderAlpha = 0.65f;
constexpr float kFlyUp = 1000;
constexpr const char* kAppearSound = "Poyavlenie dyxa";
constexpr const char* kClickSound = "Button - Click";
constexpr const char* kWrongSound = "wrong_action";

// A new rect at the world origin, attached keeping its world placement.
engine::RectTransform* NewRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
    rect->SetPosition(Vector3::Zero);
    rect->SetParent(parent, true);
    go->SetLayer(parent->GetGameObject()->Layer());
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

void BookController2::Reflect(engine::FieldVisitor& f) {
    f("Fader", Fader);
    f("RootBooks", RootBooks);
    f("TitleBookSprite", TitleBookSprite);
    f("BigBook", BigBook);
    f("Data", Data);
    f("SelectParticle", SelectParticle);
    f.Method("ShowBigBook", &BookController2::ShowBigBook);
    f.Method("Hide", &BookController2::Hide);
}

void BookController2::Start() {
    // BigBook is the template that ShowBigBook copies, so it stays out of sight itself.
    if (BigBook) BigBook->SetActive(false);
}

void BookController2::OnDisable() { DeleteLink(); }

void BookController2::OnDestroy() { DeleteLink(); }

void BookController2::AddLink() {
    linked_ = true;
    QLM::ExternalLinksManager::AddLink(this);
}

// OnDisable, OnDestroy and HideBigBook all come here, so one AddLink may be followed by several
// calls. The flag lets just the first of them through to the manager.
void BookController2::DeleteLink() {
    if (!linked_) return;
    linked_ = false;
    QLM::ExternalLinksManager::DeleteLink(this);
}

void BookController2::Update() {
    using engine::Input;
    using engine::KeyCode;
    // The keys follow the state: O needs created small books and no open copy, C needs an open
    // copy, and P turns a page in the copy or, without one, in the template.
    if (Input::GetKeyDown(KeyCode::O) && created_ && !_tmpBigBook) ShowBigBook();
    if (Input::GetKeyDown(KeyCode::C) && _tmpBigBook) StartCoroutine(HideBigBook());
    if (Input::GetKeyDown(KeyCode::P)) {
        engine::GameObject* book = _tmpBigBook ? _tmpBigBook.Get() : BigBook.Get();
        if (auto* flip = book ? book->GetComponent<engine::AutoFlip>() : nullptr) flip->FlipRightPage();
    }
}

// Gives null for an index outside 0 to 3 and for an empty slot, so callers test the result and not
// the index.
engine::RectTransform* BookController2::MiniBook(int index) const {
    return index >= 0 && index < kBooks ? _books[static_cast<size_t>(index)].Get() : nullptr;
}

void BookController2::CreateBooks() {
    // The shuffle has to precede the search, because _trueBookIndex refers to the shuffled order,
    // which is also the order of the emblems. If the ordered category lands third, the index is 2;
    // if no entry has it, the index stays 0.
    Data = QLM_Tutorials::FingerUtils::Shuffle(Data);
    const CategoryPotion category = DataBase::NeedPotionData().Category;
    _trueBookIndex = 0;
    for (size_t i = 0; i < Data.size(); ++i)
        if (Data[i].Category == category) {
            _trueBookIndex = static_cast<int>(i);
            break;
        }
    // Each round gets its own waiter, so a late release from an earlier round cannot end this
    // round's wait.
    Waiter = std::make_shared<CoroutineWaiter>();
    _books = {};
    engine::RectTransform* root = RootBooks.Get();
    if (!root) return;
    for (int i = 0; i < kBooks; ++i) {
        engine::RectTransform* book = NewRect("MiniBook" + std::to_string(i), root, kBookSize);
        auto* cover = book->GetGameObject()->AddComponent<engine::Image>();
        cover->SetSprite(TitleBookSprite.Get());
        auto* button = book->GetGameObject()->AddComponent<engine::Button>();
        // The index is captured by value, so each button reports its own book and not the loop's
        // last value.
        button->onClick.AddListener([this, i] { BookClickHandler(i); });
        engine::RectTransform* emblem = NewRect("Potion", book, kEmblemSize);
        auto* picture = emblem->GetGameObject()->AddComponent<engine::Image>();
        // With fewer than four entries in Data the remaining books still appear, but their emblems
        // get no sprite.
        if (static_cast<size_t>(i) < Data.size()) picture->SetSprite(Data[static_cast<size_t>(i)].Sprite.Get());
        // The emblem lies over the cover, so it is taken out of hit testing and leaves the click
        // to the book's button.
        picture->SetRaycastTarget(false);
        // The book moves off only after the emblem is attached. NewRect creates both at the world
        // origin and keeps world placement, so they start out centred on each other; with the book
        // moved first, the emblem would be left behind at the origin.
        book->SetLocalPosition(kStart[i]);
        _books[static_cast<size_t>(i)] = book;
    }
    created_ = true;
}

engine::Routine BookController2::ShowBook() {
    AddLink();
    QLM::AudioController::PlaySound(kAppearSound);
    engine::Sequence arrive = engine::Tweens::NewSequence();
    for (int i = 0; i < kBooks; ++i)
        if (engine::RectTransform* book = MiniBook(i))
            arrive.Join(engine::Tweens::LocalMove(book, kShown[i], kFlyIn).SetEase(engine::Ease::OutBack));
    if (Fader) arrive.Join(engine::Tweens::Fade(Fader.Get(), kFaderAlpha, kFaderIn));
    arrive.SetLink(this);
    // The joined tweens run side by side, so the longest sets the wait: 2 s with the fader, 1 s
    // for the books alone.
    co_await arrive.WaitForCompletion();

    engine::ParticleSystem* particle = SelectParticle.Get();
    engine::RectTransform* right = MiniBook(_trueBookIndex);
    if (particle && right && static_cast<size_t>(_trueBookIndex) < Data.size()) {
        const BooksData& data = Data[static_cast<size_t>(_trueBookIndex)];
        particle->SetStartColor(data.ParticleDarkColor);
        engine::Transform* pt = particle->GetTransform();
        for (int c = 0; c < pt->ChildCount(); ++c)
            if (auto* child = pt->GetChild(c)->GetGameObject()->GetComponent<engine::ParticleSystem>())
                child->SetStartColor(data.ParticleMainColor);
        // As a child of the right book the particle travels with it when it is chosen. ShowBigBook
        // has to detach it again before the books are destroyed.
        pt->SetParent(right, true);
        pt->SetLocalPosition(Vector3::Zero);
        particle->GetGameObject()->SetActive(true);
        particle->Play(true);
    }
    // Suspends until the completion callback in SelectedTrueBook calls Continue on this waiter.
    co_await std::static_pointer_cast<engine::Enumerator>(Waiter);

    // This call also fills _pageController, so the pointer may be read only afterwards. If the
    // copy holds no page controller, the book is hidden again at once.
    ShowBigBook();
    if (PageController* pages = _pageController.Get()) {
        pages->Enable();
        co_await std::static_pointer_cast<engine::Enumerator>(pages->Waiter);
    }
    co_await HideBigBook();
}

void BookController2::BookClickHandler(int bookIndex) {
    if (bookIndex == _trueBookIndex) {
        QLM::AudioController::PlaySound(kClickSound);
        SelectedTrueBook(bookIndex);
    } else {
        QLM::AudioController::PlaySound(kWrongSound);
        SelectedFalseBook(bookIndex);
    }
}

// A wrong choice leaves the Waiter alone: the book just shakes, ShowBook stays suspended and
// another try is possible.
void BookController2::SelectedFalseBook(int bookIndex) {
    if (engine::RectTransform* book = MiniBook(bookIndex))
        engine::Tweens::ShakePosition(book, 1, 1, 10, 90, false).SetLink(book->GetGameObject());
}

// Sends the chosen book to the centre place and every other one to its own exit. With index 2
// chosen, book 2 goes to x 3.35 while books 0, 1 and 3 leave for x -18, x 18 and y -12.
void BookController2::SelectedTrueBook(int bookIndex) {
    engine::Sequence choose = engine::Tweens::NewSequence();
    for (int i = 0; i < kBooks; ++i)
        if (engine::RectTransform* book = MiniBook(i)) choose.Join(engine::Tweens::LocalMove(book, i == bookIndex ? kChosen : kGone[i], 1));
    if (engine::RectTransform* chosen = MiniBook(bookIndex)) choose.Join(engine::Tweens::Scale(chosen, kChosenScale, 1));
    // The callback keeps the waiter itself, so it releases the round in which the click was made,
    // even if CreateBooks has replaced the member since.
    std::shared_ptr<CoroutineWaiter> waiter = Waiter;
    choose.SetLink(this).OnComplete([waiter] {
        if (waiter) waiter->Continue();
    });
}

void BookController2::ShowBigBook() {
    engine::GameObject* original = BigBook.Get();
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original, original->GetTransform()->Parent());
    _tmpBigBook = copy;
    // The copy is still inactive here, like its template, so the search has to include inactive
    // objects.
    _pageController = copy->GetComponentInChildren<PageController>(true);
    copy->GetTransform()->SetLocalPosition(kBigBookAt);
    copy->SetActive(true);
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->Play("show");
    if (engine::ParticleSystem* particle = SelectParticle.Get()) {
        engine::Transform* pt = particle->GetTransform();
        // Detached first, because the particle may be a child of one of the books destroyed below
        // and would go with it.
        pt->SetParent(nullptr, true);
        engine::Tweens::Move(pt, kParticleAt, 1).SetLink(particle->GetGameObject());
    }
    for (auto& book : _books) {
        if (book) engine::Object::Destroy(book->GetGameObject());
        book.Reset();
    }
    // With the small books gone, the O key cannot open a big book until CreateBooks runs again.
    created_ = false;
}

void BookController2::Hide() { StartCoroutine(HideBigBook()); }

engine::Routine BookController2::HideBigBook() {
    if (engine::ParticleSystem* particle = SelectParticle.Get()) {
        particle->Stop(true);
        particle->GetGameObject()->SetActive(false);
    }
    if (Fader) engine::Tweens::Fade(Fader.Get(), 0, kFaderIn).SetLink(this);
    engine::GameObject* book = _tmpBigBook.Get();
    if (book) {
        if (auto* animator = book->GetComponent<engine::Animator>()) animator->Play("hide");
        // The target is measured from the template's height: with BigBook at y 0 the copy rises to
        // y 1000. The 0.5 s delay and the 1.5 s flight add up to 2 s, as long as the fade.
        const float height = BigBook ? BigBook->GetTransform()->Position().y : 0;
        engine::Tween up = engine::Tweens::MoveY(book->GetTransform(), height + kFlyUp, 1.5f)
                               .SetDelay(0.5f)
                               .SetLink(book);
        co_await up.WaitForCompletion();
        engine::Object::Destroy(book, 0.5f);
    }
    // Reached without an open book too, so the link is dropped in either case.
    DeleteLink();
}

}  // namespace game::w9dr::Update
