/*
 * Drives the closing melody game of a cooking as a chain of tweens and timers, from the book's
 * entrance to the change of scene. _desiredSequence holds the IDs still to be tapped and shrinks
 * through RemoveFromSequence, while _desiredSequenceCount keeps the full length that
 * MoveSymbolToPool compares with. Objects must come from Create, since Init and HideBook need
 * shared ownership. Several callbacks capture the raw controller, so Track records the tweens for
 * the destructor to kill; the final routine runs on a global host and holds a weak pointer
 * instead.
 */
#include "game/laboratory/spell_book_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/data/global_routine_host.h"
#include "game/laboratory/laboratory_random.h"
#include "game/laboratory/plompi_controller.h"

namespace game {

namespace {

using N = game::Name;
using QLM::AudioController;
using QLM::StreamGroup;

// The value is the symbolID that closes the potion's melody, 0 to 7. Potions may share one:
// ElixirForColds and Electra both end on 4.
constexpr OrderedTable<N, int, 24> kPotionsLastSymbols{{
    {N::ElixirForColds, 4},    {N::ElixirAntipyretic, 6},        {N::LevitationPotion, 0},
    {N::PotionOfTheFirefly, 2}, {N::ElixirOfLifeForce, 3},       {N::ElixirYouth, 0},
    {N::ElixirOfHairGrowth, 7}, {N::ElixirTheEye, 4},            {N::ElixirOfTheTattoo, 4},
    {N::ElixirOfTheLips, 2},    {N::ElixirOfTheMustache, 3},     {N::ElixirOfTheBeard, 0},
    {N::EssenceOfColor, 6},     {N::PotionOfTheDragonsBreath, 3}, {N::Electra, 4},
    {N::TransformationsDressings, 6}, {N::ElixirSuperMagic, 2},  {N::GhostPotion, 1},
    {N::FairyPotion, 4},        {N::Elementalarth, 7},           {N::ElementalOfFire, 3},
    {N::ElementalOfIce, 5},     {N::ElementalWater, 5},          {N::ElementalOfElectricDischarge, 0},
}};

constexpr float kSlideSeconds = 1.2f;
constexpr float kOpenSeconds = 1.5f;
constexpr float kPageDelay = 1.2f;
constexpr float kFaderOpen = 0.5f;
constexpr float kSymbolFade = 0.5f;
constexpr float kSymbolDelay = 1.5f;
constexpr float kMelodyDelay = 1.0f;
constexpr float kNoteGap = 0.1f;
constexpr float kNoteGapWithHelp = 0.2f;
constexpr float kRowSeconds = 1.0f;
constexpr float kRowStep = 2.0f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kFlightHeight = 5.0f;
constexpr int kPathResolution = 10;

}  // namespace

const OrderedTable<game::Name, int, 24>& SpellBookController::PotionsLastSymbols() { return kPotionsLastSymbols; }

SpellBookController::SpellBookController(engine::Transform* book, engine::Transform* titlePage,
                                         engine::PageTurningBook* pageBook,
                                         std::vector<engine::Ref<MagicSymbol>> symbols,
                                         engine::Transform* symbolsTarget, engine::SpriteRenderer* fader,
                                         engine::SpriteRenderer* vatOutline, PlompiController* plompi,
                                         game::Name potion)
    : _spellsBoolTransform(book),
      _titlePageBook(titlePage),
      _pageBook(pageBook),
      _fader(fader),
      _allSymbols(std::move(symbols)),
      _symbolsTarget(symbolsTarget),
      _vatOutline(vatOutline),
      _plompiController(plompi),
      _nameOfPotion(potion) {
    // Empty references go first, so Init can dereference each entry and use front() without a null
    // check. Later loops test again because a symbol may be destroyed meanwhile.
    std::erase_if(_allSymbols, [](const engine::Ref<MagicSymbol>& s) { return !s; });
}

std::shared_ptr<SpellBookController> SpellBookController::Create(
    engine::Transform* book, engine::Transform* titlePage, engine::PageTurningBook* pageBook,
    std::vector<engine::Ref<MagicSymbol>> symbols, engine::Transform* symbolsTarget, engine::SpriteRenderer* fader,
    engine::SpriteRenderer* vatOutline, PlompiController* plompi, game::Name potion) {
    auto controller = std::make_shared<SpellBookController>(book, titlePage, pageBook, std::move(symbols),
                                                            symbolsTarget, fader, vatOutline, plompi, potion);
    // shared_from_this works only once a shared_ptr owns the object, so Init cannot run inside the
    // constructor.
    controller->Init();
    return controller;
}

SpellBookController::~SpellBookController() {
    // Callbacks such as the one that calls OpenBook hold a raw this; a tween left running would
    // call into a destroyed controller.
    for (const engine::Tween& t : tracked_) Extensions::Extensions::KillIfPlaying(t, false);
    DestroyAllTweens();
}

// An unknown potion, or an ID that the page lacks, is logged and falls back to the first symbol.
// With no symbols at all _lastSymbol stays null and the shake length stays 0.
void SpellBookController::Init() {
    const int* finalId = kPotionsLastSymbols.Find(_nameOfPotion);
    if (!finalId) engine::Debug::LogError("SpellBookController: no final symbol for " + engine::EnumName(_nameOfPotion));
    _lastSymbol = finalId ? FindSymbol(*finalId) : nullptr;
    if (!_lastSymbol && !_allSymbols.empty()) {
        if (finalId) engine::Debug::LogError("SpellBookController: the page has no symbol " + std::to_string(*finalId));
        _lastSymbol = _allSymbols.front();
    }
    // The closing symbol is left out, so it cannot turn up earlier in the melody as a random note.
    std::vector<engine::Ref<MagicSymbol>> others;
    for (const auto& s : _allSymbols)
        if (s != _lastSymbol) others.push_back(s);
    _randSymbols = RandomList<engine::Ref<MagicSymbol>>(std::move(others));
    for (const auto& s : _allSymbols) s->InitSymbol(shared_from_this());
    if (!_allSymbols.empty())
        _shakeDuration = Extensions::Extensions::GetClipLen(_allSymbols.front()->animator(), MagicSymbol::kShakeClip);
}

// Finished tweens are dropped on each call, so repeated replays do not make the list grow without
// bound. The handle is returned so that a caller can keep it, as RepeatSequenceWithDelay does.
engine::Tween SpellBookController::Track(engine::Tween tween) {
    std::erase_if(tracked_, [](const engine::Tween& t) { return !t.IsActive(); });
    tracked_.push_back(tween);
    return tween;
}

MagicSymbol* SpellBookController::FindSymbol(int id) const {
    for (const auto& s : _allSymbols)
        if (s && s->symbolID() == id) return s.Get();
    return nullptr;
}

// Erases the first match and ignores an ID that is not there: {3, 5, 3, 4} without 3 becomes {5,
// 3, 4}. Replays then play what is left.
void SpellBookController::RemoveFromSequence(int id) {
    auto it = std::find(_desiredSequence.begin(), _desiredSequence.end(), id);
    if (it != _desiredSequence.end()) _desiredSequence.erase(it);
}

// ---- the book comes in ----

void SpellBookController::StartCookingPhase() { MoveBookToScene(); }

void SpellBookController::MoveBookToScene() {
    engine::Transform* book = _spellsBoolTransform.Get();
    if (!book) return;
    Track(engine::Tweens::MoveX(book, kBookInX, kSlideSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLink(book)
              .OnComplete([this] { OpenBook(); }));
}

// Fade, title rotation and page timer start together; the next step waits for the timer, which
// ends 0.3 s before the other two.
void SpellBookController::OpenBook() {
    if (engine::SpriteRenderer* fader = _fader.Get())
        Track(engine::Tweens::Fade(fader, kFaderOpen, kOpenSeconds).SetEase(engine::Ease::Linear).SetLink(fader));
    if (engine::Transform* title = _titlePageBook.Get())
        Track(engine::Tweens::Rotate(title, title->EulerAngles() + engine::Vector3(0, 0, 180), kOpenSeconds)
                  .SetLink(title));
    Track(engine::Tweens::DelayedCall(kPageDelay, [this] { ScrollPage(_pageIndex++); }).SetLink(_spellsBoolTransform.Get()));
}

void SpellBookController::ScrollPage(int page) {
    AudioController::PlaySound("leaf", StreamGroup::FX, 0.8f);
    if (engine::PageTurningBook* book = _pageBook.Get()) book->SetPage(page, false);
    ShowAllSymbols();
}

void SpellBookController::ShowAllSymbols() {
    for (const auto& s : _allSymbols)
        if (s) s->Show(kSymbolFade, kSymbolDelay);
    Track(engine::Tweens::DelayedCall(kMelodyDelay,
                                      [this] { PlayMelody(true, [this] { RepeatSequenceWithDelay(); }, true, false); })
              .SetLink(_spellsBoolTransform.Get()));
}

// ---- the melody ----

std::vector<int> SpellBookController::CreateSequenceOfSymbols() {
    // The upper bound is exclusive, giving 3 or 4. For 4, the loop draws three random symbols and
    // the closing one is added after it.
    const int n = NewRandom().Next(3, 5);
    _desiredSequenceCount = n;
    std::vector<int> ids;
    for (int i = 0; i + 1 < n; ++i)
        if (MagicSymbol* s = _randSymbols.Get().Get()) ids.push_back(s->symbolID());
    if (MagicSymbol* last = _lastSymbol.Get()) ids.push_back(last->symbolID());
    return ids;
}

// Schedules the whole melody up front as separate delayed calls. Taps are blocked from here until
// the last of them, and come back only if activateButtonsOnEnd is set.
void SpellBookController::PlayMelody(bool playNewMelody, Callback onMelodyPlay, bool activateButtonsOnEnd,
                                     bool showFingerHelp) {
    SetSymbolsColliderState(false);
    if (playNewMelody) _desiredSequence = CreateSequenceOfSymbols();
    const std::vector<int> sequence = _desiredSequence;
    // With nothing left to play the callback is not called either, so the replay loop ends here.
    if (sequence.empty()) return;
    float t = 0;
    for (int id : sequence) {
        // Times add up: with a 0.5 s shake and no finger help three notes fall at 0.6, 1.2 and 1.8
        // s, and the closing call at 2.3 s, after the last shake. A missing symbol leaves a silent
        // gap.
        t += (showFingerHelp ? kNoteGapWithHelp : kNoteGap) + _shakeDuration;
        MagicSymbol* symbol = FindSymbol(id);
        if (!symbol) continue;
        engine::Ref<MagicSymbol> note(symbol);
        Track(engine::Tweens::DelayedCall(t, [note] {
                  if (MagicSymbol* s = note.Get()) s->PlaySoundWithoutTouch(1);
              }).SetLink(symbol));
    }
    Track(engine::Tweens::DelayedCall(t + _shakeDuration,
                                      [this, activateButtonsOnEnd, onMelodyPlay = std::move(onMelodyPlay)] {
                                          if (activateButtonsOnEnd) SetSymbolsColliderState(true);
                                          if (onMelodyPlay) onMelodyPlay();
                                      })
              .SetLink(_spellsBoolTransform.Get()));
}

// Arms the next replay. PlayMelody gets this method as its callback, so the two alternate until
// the timer is killed or the sequence is empty. Killing the old timer first keeps a single one
// waiting.
void SpellBookController::RepeatSequenceWithDelay() {
    Extensions::Extensions::KillIfPlaying(delayHelpTween, false);
    delayHelpTween = Track(engine::Tweens::DelayedCall(
                               kReplaySeconds,
                               [this] { PlayMelody(false, [this] { RepeatSequenceWithDelay(); }, true, false); }, true)
                               .SetLink(_spellsBoolTransform.Get()));
    std::erase_if(_destroyableTwins, [](const engine::Tween& t) { return !t.IsActive(); });
    _destroyableTwins.push_back(delayHelpTween);
}

// Guessed symbols are skipped so that a replay does not make those in the row tappable again.
void SpellBookController::SetSymbolsColliderState(bool state) {
    for (const auto& s : _allSymbols)
        if (s && !s->IsGuessed()) s->SetSymbolColliderState(state);
}

// Stops the replay timers alone; notes already scheduled stay in tracked_ until the destructor.
void SpellBookController::DestroyAllTweens() {
    for (const engine::Tween& t : _destroyableTwins) Extensions::Extensions::KillIfPlaying(t, false);
    _destroyableTwins.clear();
}

// ---- the row ----

void SpellBookController::MoveSymbolToPool(MagicSymbol* touchedSymbol) {
    engine::Transform* row = _symbolsTarget.Get();
    if (!touchedSymbol || !row) return;
    engine::Transform* t = touchedSymbol->GetTransform();
    t->SetParent(row, true);
    // Starts the loop for the symbol's colour; SendSpelsToVat stops it by the same name when the
    // symbol lands.
    AudioController::PlaySound(PlompiController::GetLoopPotionSound(touchedSymbol->colorOfPotion()),
                               StreamGroup::VOICE, 0.8f);
    Track(engine::Tweens::LocalMoveX(row, row->Position().x - 1, kRowSeconds).SetEase(engine::Ease::Linear).SetLink(row));
    engine::Ref<MagicSymbol> symbol(touchedSymbol);
    Track(engine::Tweens::LocalMove(t, {_symbolsInPoolDeviation, 0, 0}, kRowSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLink(touchedSymbol)
              .OnComplete([this, symbol] {
                  // Counted on arrival, not on the tap, so the book does not leave while the last
                  // symbol is still moving.
                  _correctlyGuessedSymbols.push_back(symbol);
                  // _desiredSequence shrinks with right taps, so the comparison needs the stored
                  // length.
                  if (static_cast<int>(_correctlyGuessedSymbols.size()) != _desiredSequenceCount) return;
                  for (const auto& s : _allSymbols)
                      if (s) s->SetSymbolColliderState(false);
                  HideBook();
              }));
    // Raised after the move has taken its target: the first symbol goes to local x 0, the second
    // to 2, the third to 4.
    _symbolsInPoolDeviation += kRowStep;
}

// ---- the book leaves, the spells fly ----

void SpellBookController::HideBook() {
    // Stops a pending replay, so that its timer does not start PlayMelody while the book slides
    // out.
    Extensions::Extensions::KillIfPlaying(delayHelpTween, false);
    if (engine::SpriteRenderer* fader = _fader.Get())
        Track(engine::Tweens::Fade(fader, 0.0f, kSlideSeconds).SetEase(engine::Ease::Linear).SetLink(fader));
    engine::Transform* book = _spellsBoolTransform.Get();
    if (!book) return;
    std::weak_ptr<SpellBookController> self = weak_from_this();
    Track(engine::Tweens::MoveX(book, kBookOutX, kSlideSeconds)
              .SetEase(engine::Ease::Linear)
              .SetLink(book)
              .OnComplete([self] {
                  GlobalRoutineHost::Instance()->StartExternalCoroutine(
                      std::make_shared<engine::Routine>(SendSpelsToVat(self)));
              }));
}

// Takes spells in the order they reached the row, one per pass. Each pass locks the controller
// afresh and ends quietly if it is gone; an empty list leads on to PreparePotion.
engine::Routine SpellBookController::SendSpelsToVat(std::weak_ptr<SpellBookController> book) {
    for (;;) {
        std::shared_ptr<SpellBookController> self = book.lock();
        if (!self) co_return;
        PlompiController* plompi = self->_plompiController.Get();
        if (self->_correctlyGuessedSymbols.empty()) {
            if (plompi) plompi->SetAttachment(PlompiController::kWandSlot, "");
            self->PreparePotion();
            co_return;
        }
        engine::Ref<MagicSymbol> spell = self->_correctlyGuessedSymbols.front();
        self->_correctlyGuessedSymbols.erase(self->_correctlyGuessedSymbols.begin());
        MagicSymbol* symbol = spell.Get();
        if (!symbol) continue;
        const std::string loop = PlompiController::GetLoopPotionSound(symbol->colorOfPotion());
        if (plompi) plompi->SpeakSpells();

        // Without an outline the symbol's own position is the target, so it rises and falls back
        // on the spot.
        engine::Vector3 vat = symbol->GetTransform()->Position();
        if (engine::SpriteRenderer* outline = self->_vatOutline.Get()) {
            MagicSymbol::SetSymbolOrder(symbol->GetTransform(), outline->SortingOrder() + 2, outline->SortingLayerID());
            MagicSymbol::SetParticleOrder(symbol->GetTransform(), outline->SortingOrder() + 3,
                                          outline->SortingLayerID());
            vat = outline->GetTransform()->Position();
        }
        // A shared flag, because the tween callbacks may outlive the coroutine's frame.
        auto inVat = std::make_shared<bool>(false);
        engine::Transform* t = symbol->GetTransform();
        self->Track(engine::Tweens::LocalRotate(t, {0, 0, -360}, kFlightSeconds, engine::RotateMode::LocalAxisAdd)
                        .SetLink(symbol));
        engine::Ref<PlompiController> heroine(plompi);
        // Two waypoints: five units above the vat, then the vat itself. For a vat at (1, -2) the
        // symbol passes (1, 3) and drops from there.
        self->Track(engine::Tweens::Path(t, {{vat.x, vat.y + kFlightHeight, 0}, vat}, kFlightSeconds,
                                         engine::PathType::CatmullRom, engine::PathMode::Sidescroller2D,
                                         kPathResolution)
                        .SetLink(symbol)
                        .OnComplete([spell, loop, heroine, inVat] {
                            MagicSymbol* s = spell.Get();
                            if (!s) return;
                            s->GetGameObject()->SetActive(false);
                            QLM::AudioControllerBase::StopSound(loop);
                            PlompiController* p = heroine.Get();
                            // With no heroine there is no colour change to wait for, so the next
                            // spell may start at once.
                            if (!p) {
                                *inVat = true;
                                return;
                            }
                            p->ChangePotionColor([inVat] { *inVat = true; }, s->colorOfPotion(), false);
                        }));
        // Dropped before suspending; held across the wait, it would let the routine keep the
        // controller alive.
        self.reset();
        auto arrived = engine::Until([inVat] { return *inVat; });
        co_await arrived;
    }
}

// Leaves after the summed lengths of three clips: 2, 1.5 and 1 s would give 4.5 s. The wait rests
// on those clip names, not on an animation event, so they must match the heroine's animator.
void SpellBookController::PreparePotion() {
    PlompiController* plompi = _plompiController.Get();
    engine::Animator* animator = plompi ? plompi->Animator() : nullptr;
    if (animator) animator->SetTrigger("mix_potion_in_vat");
    const float mix = Extensions::Extensions::GetClipLen(animator, "witch_mix");
    const float bottle = Extensions::Extensions::GetClipLen(animator, "plompi cherpak001") +
                         Extensions::Extensions::GetClipLen(animator, "take_potion");
    Track(engine::Tweens::DelayedCall(mix + bottle, [] {
              // Set before the switch, so the status is in place when the shop scene loads.
              DataBase::SetStatus(StatusGame::ReturnPotion);
              QLM::SceneLoader::SwitchToScene(QLM::Scenes::NewShop, -1);
          }).SetLink(plompi));
}

}  // namespace game
