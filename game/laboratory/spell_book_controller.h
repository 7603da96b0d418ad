#pragma once
// The last step of every cooking: the spell book slides in and opens, its eight symbols fade in
// and it plays a melody of three or four of them (the potion's own symbol last) that the child
// repeats by tapping; every right symbol joins the row, and when the melody is complete the book
// leaves, the symbols fly one by one into the vat while the heroine says spells and the liquid
// changes colour, she mixes and bottles the potion, the status becomes ReturnPotion and the game
// goes back to the shop "NewShop".
//
// A plain object built by the cooking controller (as a shared object: the symbols hold it weakly).
// Each tween is tied to the object it moves; all of them die with the book, and the replay stack
// can be killed on its own when the scene ends.
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/page_turning_book.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/data/random_list.h"
#include "game/laboratory/magic_symbol.h"

namespace game {

class PlompiController;

class SpellBookController : public std::enable_shared_from_this<SpellBookController> {
public:
    using Callback = std::function<void()>;
    static constexpr float kBookInX = 3.3f;
    static constexpr float kBookOutX = -13.25f;
    static constexpr float kReplaySeconds = 3.0f;

    // The potion's final symbol ID.
    static const OrderedTable<game::Name, int, 24>& PotionsLastSymbols();

    // Use Create: the symbols keep a weak handle to the book.
    SpellBookController(engine::Transform* book, engine::Transform* titlePage, engine::PageTurningBook* pageBook,
                        std::vector<engine::Ref<MagicSymbol>> symbols, engine::Transform* symbolsTarget,
                        engine::SpriteRenderer* fader, engine::SpriteRenderer* vatOutline,
                        PlompiController* plompi, game::Name potion);
    static std::shared_ptr<SpellBookController> Create(engine::Transform* book, engine::Transform* titlePage,
                                                       engine::PageTurningBook* pageBook,
                                                       std::vector<engine::Ref<MagicSymbol>> symbols,
                                                       engine::Transform* symbolsTarget, engine::SpriteRenderer* fader,
                                                       engine::SpriteRenderer* vatOutline, PlompiController* plompi,
                                                       game::Name potion);
    ~SpellBookController();
    SpellBookController(const SpellBookController&) = delete;
    SpellBookController& operator=(const SpellBookController&) = delete;

    void StartCookingPhase();
    void PlayMelody(bool playNewMelody, Callback onMelodyPlay, bool activateButtonsOnEnd, bool showFingerHelp);
    void RepeatSequenceWithDelay();
    void MoveSymbolToPool(MagicSymbol* touchedSymbol);
    std::vector<int> CreateSequenceOfSymbols();
    // Every symbol not guessed yet.
    void SetSymbolsColliderState(bool state);
    void MoveBookToScene();
    void OpenBook();
    void ScrollPage(int page);
    void ShowAllSymbols();
    void HideBook();
    void PreparePotion();
    void OnPhaseEndAction() {}
    // Kills the replay stack's tweens still playing (the scene ends).
    void DestroyAllTweens();

    const std::vector<int>& DesiredSequence() const { return _desiredSequence; }
    // A right tap takes its ID out of the melody.
    void RemoveFromSequence(int id);
    engine::Tween delayHelpTween;
    const std::vector<engine::Tween>& destroyableTwins() const { return _destroyableTwins; }
    int DesiredSequenceCount() const { return _desiredSequenceCount; }
    MagicSymbol* LastSymbol() const { return _lastSymbol.Get(); }
    float ShakeDuration() const { return _shakeDuration; }
    const std::vector<engine::Ref<MagicSymbol>>& CorrectlyGuessedSymbols() const { return _correctlyGuessedSymbols; }

private:
    void Init();
    MagicSymbol* FindSymbol(int id) const;
    // The spells into the vat, one at a time, then the potion.
    static engine::Routine SendSpelsToVat(std::weak_ptr<SpellBookController> book);
    // A tween of the book's that dies with it.
    engine::Tween Track(engine::Tween tween);

    engine::Ref<engine::Transform> _spellsBoolTransform;
    engine::Ref<engine::Transform> _titlePageBook;
    engine::Ref<engine::PageTurningBook> _pageBook;
    engine::Ref<engine::SpriteRenderer> _fader;
    std::vector<engine::Ref<MagicSymbol>> _allSymbols;
    engine::Ref<engine::Transform> _symbolsTarget;
    engine::Ref<engine::SpriteRenderer> _vatOutline;
    engine::Ref<PlompiController> _plompiController;
    game::Name _nameOfPotion;
    int _pageIndex = 1;
    engine::Ref<MagicSymbol> _lastSymbol;
    RandomList<engine::Ref<MagicSymbol>> _randSymbols{std::vector<engine::Ref<MagicSymbol>>{}};
    std::vector<int> _desiredSequence;
    int _desiredSequenceCount = 0;
    std::vector<engine::Ref<MagicSymbol>> _correctlyGuessedSymbols;
    float _symbolsInPoolDeviation = 0;
    float _shakeDuration = 0;
    std::vector<engine::Tween> _destroyableTwins;
    std::vector<engine::Tween> tracked_;
};

}  // namespace game
