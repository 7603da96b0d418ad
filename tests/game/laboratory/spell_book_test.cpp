/*
 * Runs the spell book without the laboratory's own controller. The fixture opens a cooking order,
 * builds a SpellBookController from the laboratory's scene objects and then destroys the
 * laboratory's controller, so that only the test moves the game on. A test either starts the whole
 * cooking phase or turns the page at once and calls PlayMelody itself; it then taps symbols
 * through PlaySound and lets time pass with Seconds. Results are read from the desired sequence,
 * the symbols' colliders and the sounds played. The waits are built from ShakeDuration, since a
 * note comes after a pause of 0.1 s and one shake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/laboratory/laboratory_fixture.h"
#include "game/laboratory/spell_book_controller.h"

namespace game {
namespace {

class SpellBookTest : public testing::LaboratoryTest {
protected:
    // The laboratory's book without its controller (which would run the cooking meanwhile), for a
    // potion whose final symbol is 0.
    void OpenBook(Name potion = Name::LevitationPotion) {
        Order(3, "Cooking", "POTION");
        OpenLaboratory();
        CookingPotionController* lab = Lab();
        // What the tests need is taken out of the laboratory before its object is destroyed below;
        // lab must not be used after that.
        symbols_ = lab->_allMagicSymbols;
        book_ = SpellBookController::Create(lab->_mainBookTransform.Get(), lab->_titlePageBook.Get(),
                                            lab->_pageBook.Get(), symbols_, lab->_symblsTarget.Get(),
                                            lab->_fader.Get(), lab->_vatOutline.Get(), lab->_plompiController.Get(),
                                            potion);
        row_ = lab->_symblsTarget.Get();
        pages_ = lab->_pageBook.Get();
        engine::Object::Destroy(lab->GetGameObject());
        Frame();
    }
    // The spell page open at once, without the melody that opening it starts.
    void OpenPage() {
        pages_->SetPage(1, true);
        Frame();
    }
    // The id is used directly as an index, so the list has to be in the order of the ids, and an
    // id outside it is not caught.
    MagicSymbol* Symbol(int id) const { return symbols_[static_cast<size_t>(id)].Get(); }
    bool Tappable(int id) const { return Symbol(id)->collider()->Enabled(); }
    // Counts notes of the melody and taps alike, as both play the same clip: id 5 is looked up as
    // "symbol_note5".
    int Notes(int id) const { return Plays("symbol_note" + std::to_string(id)); }

    std::shared_ptr<SpellBookController> book_;
    std::vector<engine::Ref<MagicSymbol>> symbols_;
    engine::Ref<engine::Transform> row_;
    engine::Ref<engine::PageTurningBook> pages_;
};

TEST_F(SpellBookTest, AMelodyEndsOnThePotionsOwnSymbolAfterTwoOrThreeOthers) {
    OpenBook();
    // Collects the lengths met over the twenty seeds; the last check wants both 3 and 4 among
    // them, so neither length may be left out.
    std::set<size_t> lengths;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Only the list of symbols and the potion are given: the sequence is asked for directly,
        // and no book, page or fader takes part in making it.
        auto book = SpellBookController::Create(nullptr, nullptr, nullptr, symbols_, nullptr, nullptr, nullptr,
                                                nullptr, Name::ElementalOfIce);  // its symbol is 5
        const std::vector<int> melody = book->CreateSequenceOfSymbols();
        lengths.insert(melody.size());
        ASSERT_TRUE(melody.size() == 3 || melody.size() == 4);
        EXPECT_EQ(book->DesiredSequenceCount(), static_cast<int>(melody.size()));
        EXPECT_EQ(melody.back(), 5);
        // The potion's symbol may stand only at the end, and the set of the next line shows that
        // no other symbol repeats either.
        EXPECT_EQ(std::count(melody.begin(), melody.end(), 5), 1);
        EXPECT_EQ(std::set<int>(melody.begin(), melody.end()).size(), melody.size());
    }
    EXPECT_EQ(lengths, (std::set<size_t>{3, 4}));
}

TEST_F(SpellBookTest, TheBookSlidesInOpensAndPlaysItsMelodyWithTheSymbolsLockedUntilTheirNote) {
    OpenBook();
    book_->StartCookingPhase();
    // The phase on a clock: the book is in place by 1.25 s, the page has turned by 2.75 s and the
    // melody has locked the symbols by 3.5 s.
    Seconds(1.25f);
    EXPECT_NEAR(engine::GameObject::Find("SpellBook")->GetTransform()->Position().x, SpellBookController::kBookInX,
                1e-4);
    Seconds(1.5f);
    EXPECT_TRUE(Played("leaf"));
    EXPECT_TRUE(Symbol(1)->GetGameObject()->ActiveInHierarchy());
    Seconds(0.75f);  // the melody begins: every symbol locked
    const std::vector<int> melody = book_->DesiredSequence();
    ASSERT_FALSE(melody.empty());
    for (const auto& s : symbols_) EXPECT_FALSE(s->collider()->Enabled()) << s->symbolID();
    // The first note sounds after the pause and one shake; the extra 0.05 s below steps just past
    // it, while the symbol is still locked.
    const float note = 0.1f + book_->ShakeDuration();
    Seconds(note + 0.05f);
    EXPECT_EQ(Notes(melody[0]), 1);
    EXPECT_FALSE(Tappable(melody[0]));
    Seconds(book_->ShakeDuration());
    EXPECT_TRUE(Tappable(melody[0]));  // its own shake is over, the melody still plays
    EXPECT_FALSE(Tappable(melody[1]));
    EXPECT_GT(engine::GameObject::Find("Fader")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.45f);
}

TEST_F(SpellBookTest, AWrongTapCostsOnlyTheReplayTimerAndARightOneAdvances) {
    OpenBook();
    OpenPage();
    book_->PlayMelody(true, nullptr, true, false);
    const std::vector<int> melody = book_->DesiredSequence();
    // Waits the melody out: a pause and a shake for each note, one more shake for the last symbol
    // to unlock, and 0.2 s to spare.
    Seconds(0.1f * melody.size() + book_->ShakeDuration() * (melody.size() + 1) + 0.2f);
    // Finds the lowest id outside the melody: 3, 1, 0 would give 2. A melody has at most four
    // different ids, so the search ends at 4 or sooner.
    int wrong = 0;
    while (std::find(melody.begin(), melody.end(), wrong) != melody.end()) ++wrong;
    Symbol(wrong)->PlaySound(1);
    EXPECT_TRUE(Played("fail_symbol_tap"));
    EXPECT_EQ(book_->DesiredSequence(), melody);
    // Shorter than the three seconds after which the melody replays, so no replay comes between
    // the two taps.
    Seconds(1.1f);
    Symbol(melody[0])->PlaySound(1);
    EXPECT_EQ(book_->DesiredSequence(), std::vector<int>(melody.begin() + 1, melody.end()));
}

TEST_F(SpellBookTest, TheRestOfTheMelodyReplaysThreeUnscaledSecondsAfterATap) {
    OpenBook();
    OpenPage();
    book_->PlayMelody(true, nullptr, true, false);
    const std::vector<int> melody = book_->DesiredSequence();
    Seconds(0.1f * melody.size() + book_->ShakeDuration() * (melody.size() + 1) + 0.2f);
    // The right tap takes the first id off the sequence and starts the wait for the replay; 2.9 s
    // and then 3.1 s lie on either side of its end.
    Symbol(melody[0])->PlaySound(1);
    engine::Time::SetTimeScale(0);  // the game paused: the replay still comes
    Seconds(2.9f);
    EXPECT_TRUE(Tappable(melody[1]));
    Seconds(0.2f);
    EXPECT_FALSE(Tappable(melody[1]));  // the replay has begun, locking what is left
    engine::Time::SetTimeScale(1);
    // The second symbol has already sounded in the first playing, so its count is taken here and
    // only the increase is checked.
    const int before = Notes(melody[1]);
    Seconds(0.1f + book_->ShakeDuration() + 0.05f);
    EXPECT_EQ(Notes(melody[1]), before + 1);
    EXPECT_EQ(Notes(melody[0]), 2);  // the guessed one is not replayed: its first note and its tap
}

TEST_F(SpellBookTest, AnEmptyMelodyPlaysNothingAndNeverCallsBack) {
    OpenBook();
    OpenPage();
    int called = 0;
    // With false no new sequence is drawn, and none was drawn before, so there is nothing to play.
    book_->PlayMelody(false, [&] { ++called; }, true, false);
    Seconds(5);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Lines("[symbol_note"), 0);
}

TEST_F(SpellBookTest, TheGuessedSymbolsLineUpTwoApartAsTheRowMovesLeft) {
    OpenBook();
    OpenPage();
    engine::Random::InitState(3);
    // Each call draws a new melody of three or four symbols; it is drawn again until it has four,
    // as the distances below are for four.
    for (int attempt = 0; attempt < 20 && book_->DesiredSequenceCount() != 4; ++attempt)
        book_->PlayMelody(true, nullptr, true, false);
    ASSERT_EQ(book_->DesiredSequenceCount(), 4);
    const std::vector<int> melody = book_->DesiredSequence();
    Seconds(6);
    const float x0 = row_->Position().x;
    for (int id : melody) {
        Symbol(id)->PlaySound(1);
        // Long enough for the symbol and the row to come to rest, yet under the three seconds that
        // would bring a replay.
        Seconds(2.1f);
    }
    // With four symbols the row ends 4 units to the left, while the symbols stand at 0, 2, 4 and 6
    // within it.
    EXPECT_NEAR(row_->Position().x, x0 - 4, 1e-3);
    for (size_t i = 0; i < melody.size(); ++i)
        EXPECT_NEAR(Symbol(melody[i])->GetTransform()->LocalPosition().x, 2.0f * static_cast<float>(i), 1e-3);
    for (const auto& s : symbols_) EXPECT_FALSE(s->collider()->Enabled());
    Seconds(1.3f);  // the book has left; the spells fly
    EXPECT_NEAR(engine::GameObject::Find("SpellBook")->GetTransform()->Position().x, SpellBookController::kBookOutX,
                1e-3);
    EXPECT_GT(Lines("[kxz-"), 0);  // the first spell is said
}

TEST_F(SpellBookTest, ASymbolGuessedBeforeItsNoteOnlySoundsItAndStaysLocked) {
    OpenBook();
    OpenPage();
    book_->PlayMelody(true, nullptr, true, false);
    const int first = book_->DesiredSequence().front();
    Symbol(first)->PlaySound(1);  // a tap that lands before its note
    ASSERT_TRUE(Symbol(first)->IsGuessed());
    Seconds(0.1f + book_->ShakeDuration() + 0.05f);
    EXPECT_EQ(Notes(first), 2);  // the tap's sound, then the note
    // By now the shake that follows the note is over, when a symbol not yet guessed would have
    // been unlocked.
    Seconds(book_->ShakeDuration() + 0.1f);
    EXPECT_FALSE(Tappable(first));
}

TEST_F(SpellBookTest, ThePotionIsReadyAfterTheMixingAndBottlingClips) {
    OpenBook();
    book_->PreparePotion();
    // The two clips together end between 5.2 s and 5.4 s; the status changes and the next scene
    // starts loading only then.
    Seconds(5.2f);
    EXPECT_EQ(DataBase::Status(), StatusGame::Cooking);
    Seconds(0.2f);
    EXPECT_EQ(DataBase::Status(), StatusGame::ReturnPotion);
    EXPECT_TRUE(QLM::SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
}  // namespace game
