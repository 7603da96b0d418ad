// The older laboratory's ways into the vat: their choice, the shared progress bar, the mortar's
// taps and pour, the grinder's hold and grinding; the board hands over to SlicerController.
#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/gradient.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/older/potion_laboratory.h"

namespace game {

namespace {

// Takes an ingredient to the vat, either directly or through one of three instruments, and runs
// the mortar's and grinder's work through to the next prompt. Choosing a way sets the drop point
// in _chekingPos, brings in or keeps an ingredient and sets the state to PUT_INGRID_TO_CONTAINER.
// After that, tween completions and coroutines carry control: the bar grows, presses fill it, it
// shrinks, the powder pours and the vat reacts. Mortar and grinder share one bar and one fill
// amount, so each empties the fill before it pours. Callbacks fetch scene objects again because
// they run later, when an object may be gone.
constexpr const char* kMortar = "mortar";
constexpr const char* kGrinder = "coffee_grinder";
constexpr const char* kSlicer = "slicer";
constexpr const char* kReminder = "kx-115";
constexpr const char* kFriction = "friction";
constexpr const char* kStrew = "strew";
const char* const kMortarTriggers[] = {"Move_mortar_0", "Move_mortar_1"};

// Assigned to _chekingPos as they stand, unlike the Above and Below vectors that follow, which are
// first added to an instrument's position.
const engine::Vector2 kVatDrop(-1.49f, -2.23f);
const engine::Vector2 kMainDropAfterMortar(-2.29f, -2.27f);
const engine::Vector2 kMortarScale(0.25f, 0.25f);
const engine::Vector3 kMortarAbove(0, 1.2f, 0);
const engine::Vector3 kMortarBar(1.5f, 0.85f, 0);
const engine::Vector3 kGrinderBar(1.5f, 0.95f, 0);
const engine::Vector3 kGrinderAbove(0.1f, 1.5f, 0);
const engine::Vector3 kBoardBelow(0, -1.3f, 0);
// ActiveGrinder grows the bar to this fixed size, while the mortar's bar takes its size from
// _tempScaleProgress.
const engine::Vector3 kGrinderBarScale(1.24f, 0.33f, 0);
constexpr float kBarSeconds = 0.5f;
constexpr float kReminderDelay = 3.5f;
// The mortar's pour.
const engine::Vector3 kPourAt(2.2f, -0.95f, 0);
const engine::Vector3 kPourTilt(0, 0, 55);
constexpr float kPestleFade = 0.5f;
constexpr float kPourMove = 0.9f;
constexpr float kPourTurn = 0.5f;
constexpr float kPourToVat = 0.9f;
constexpr float kMortarBack = 0.5f;
// The grinder's grinding.
const engine::Vector3 kGrindTilt(0, 0, 45);
const engine::Vector3 kGrindAt(1.8f, -1.7f, 0);
// Both cap positions are local to the grinder, so they hold while it is moved and tilted. Between
// them the cap slides 1.33 sideways and only 0.01 upwards.
const engine::Vector3 kCapOpen(1.94f, 7.14f, 0);
const engine::Vector3 kCapShut(0.61f, 7.13f, 0);
const engine::Vector3 kGrinderHome(-0.3f, -2.5f, 0);
constexpr float kGrindMove = 1.2f;
constexpr float kCapSeconds = 0.5f;
constexpr float kPowderToVat = 0.9f;
constexpr float kVatAfterPowder = 0.25f;

// One of these colours the mortar's powder on each pour.
const engine::Color kPowderColors[] = {
    {0.7f, 0.22f, 0.22f, 1}, {0.24f, 0.61f, 0.32f, 1}, {0.24f, 0.37f, 0.61f, 1},
    {0.85f, 0.86f, 0.08f, 1}, {0.44f, 0.25f, 0.62f, 1},
};

// Clears the depth, so that drop points and bar positions built from an instrument's position stay
// at z 0.
engine::Vector3 Flat(engine::Vector3 p) { return {p.x, p.y, 0}; }
engine::Vector2 Xy(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace

// ---- choosing the way ----

bool PotionLaboratory::NeedsNewIngrid() const { return !_currDefaultIngrid || current_reached_; }

// Gives null when the current ingredient is set but not yet reached, or when the list is empty.
// Callers take null to mean that the current ingredient stays, and then do themselves whatever
// onNew would have done.
engine::GameObject* PotionLaboratory::IngridForWay(const std::function<void()>& onNew) {
    if (NeedsNewIngrid() && !_defaultIngridList.empty()) return SetNextDefaulIngrid(onNew);
    return nullptr;
}

// Returns true when the choice must be dropped. A busy instrument blocks every way, the vat
// included, while a used flag blocks only its own instrument; the vat has no such flag and can be
// chosen again and again.
bool PotionLaboratory::RefuseWay(Way way, const std::string& name) {
    std::string why;
    if (instrument_busy_)
        why = "an ingredient is in an instrument's work";
    else if ((way == Way::Mortar && mortar_used_) || (way == Way::Grinder && grinder_used_) ||
             (way == Way::Board && board_used_))
        why = "that instrument has worked already";
    if (why.empty()) return false;
    engine::Debug::LogWarning("PotionLaboratory: the way '" + name + "' is ignored: " + why);
    return true;
}

// Names must match exactly, and one that matches no instrument means the vat. The refusal comes
// before any field is written, so an ignored choice leaves the current way as it was: "slicer"
// with board_used_ set only logs a warning.
void PotionLaboratory::UseCurrInstrument(std::string nameOFInstrument) {
    const Way way = nameOFInstrument == kMortar   ? Way::Mortar
                    : nameOFInstrument == kGrinder ? Way::Grinder
                    : nameOFInstrument == kSlicer  ? Way::Board
                                                   : Way::Vat;
    if (RefuseWay(way, nameOFInstrument)) return;
    _useInstrument = true;
    switch (way) {
        case Way::Mortar:
            _startScale = kMortarScale;
            _useMortar = true;
            ManageMortan();
            break;
        case Way::Grinder:
            // ManageGrinder finds the grinder through this same collider reference, so a scene
            // without it ends in the error logged there.
            if (engine::Collider2D* grinder = _grinderCollider.Get()) grinder->SetEnabled(true);
            ManageGrinder();
            break;
        case Way::Board: ManageBoard(); break;
        case Way::Vat: ChooseVat(); break;
    }
}

// Starts the current way again without being given a name: the mortar while _useMortar is set,
// otherwise the vat. FinishPour clears that flag, so after a pour this leads to the vat.
void PotionLaboratory::ChoiceMethodOfCooking() {
    if (RefuseWay(_useMortar ? Way::Mortar : Way::Vat, "the current way")) return;
    if (_useMortar) {
        _startScale = kMortarScale;
        ManageMortan();
        return;
    }
    ChooseVat();
}

void PotionLaboratory::ChooseVat() {
    _chekingPos = kVatDrop;
    engine::GameObject* item = IngridForWay();
    ShowSelectedItemTutorial(item ? item : _currDefaultIngrid.Get());
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
}

void PotionLaboratory::ManageMortan() {
    engine::GameObject* mortar = _mortan.Get();
    if (!mortar) {
        engine::Debug::LogError("PotionLaboratory: no mortar in the scene");
        return;
    }
    // A mortar at (1, -2) puts the drop point at (1, -0.8) and the bar at (2.5, -1.15).
    engine::Vector3 at = Flat(mortar->GetTransform()->Position());
    _chekingPos = Xy(at + kMortarAbove);
    MoveBar(at + kMortarBar);
    _alreadeUseBoard = _alreadeUseGrinder = true;
    // Stays off until ShowMortarBar has grown the bar, so the mortar takes no taps before there is
    // a bar to fill.
    if (engine::Collider2D* collider = _mortanCollider.Get()) collider->SetEnabled(false);
    ShowSimpleTutorial();
}

void PotionLaboratory::ShowSimpleTutorial() {
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
    _isScalingItem = true;
    // For a new ingredient the tutorial is left to the callback; for the current one it runs
    // directly below. Keep it in both places, or one of the two cases loses its tutorial.
    engine::GameObject* item = IngridForWay([this] { IngridTutorial(); });
    if (!item) {
        IngridTutorial();
        item = _currDefaultIngrid.Get();
    }
    ShowSelectedItemTutorial(item);
    PlayNameOf(_currDefaultIngrid.Get());
}

void PotionLaboratory::ManageGrinder() {
    engine::Transform* grinder = GrinderTransform();
    if (!grinder) {
        engine::Debug::LogError("PotionLaboratory: no coffee grinder in the scene");
        return;
    }
    engine::Vector3 at = Flat(grinder->Position());
    MoveBar(at + kGrinderBar);
    SetBarShown(true);
    // The bar is active but has no size yet, so nothing is seen until ActiveGrinder grows it.
    if (engine::Transform* bar = _cookingBar.Get()) bar->SetLocalScale(engine::Vector3::Zero);
    _alreadeUseBoard = true;
    _chekingPos = Xy(at + kGrinderAbove);
    _useGrinder = true;
    _alreadeUseGrinder = true;
    engine::GameObject* item = IngridForWay([this] {
        IngridTutorial();
        PlayNameOf(_currDefaultIngrid.Get());
    });
    if (item) {
        ShowSelectedItemTutorial(item);
    } else {
        IngridTutorial();
        PlayNameOf(_currDefaultIngrid.Get());
    }
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
}

void PotionLaboratory::ManageBoard() {
    engine::Transform* board = _board.Get();
    if (!board) {
        engine::Debug::LogError("PotionLaboratory: no slicing board in the scene");
        return;
    }
    _alreadeUseGrinder = true;
    _useBoard = true;
    // The drop point lies under the board's own position: a board at y 1 gives y -0.3. This way
    // needs no progress bar, so none is placed.
    _chekingPos = Xy(Flat(board->Position()) + kBoardBelow);
    _alreadeUseBoard = true;
    engine::GameObject* item = IngridForWay([this] { PlayNameOf(_currDefaultIngrid.Get()); });
    if (item) {
        ShowSelectedItemTutorial(item);
    } else {
        ShowSelectedItemTutorial(_currDefaultIngrid.Get());
        PlayNameOf(_currDefaultIngrid.Get());
    }
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
}

// ---- the progress bar ----

void PotionLaboratory::MoveBar(engine::Vector3 to) {
    if (engine::Transform* bar = _cookingBar.Get()) bar->SetPosition(to);
}

void PotionLaboratory::SetBarShown(bool shown) {
    if (engine::Transform* bar = _cookingBar.Get()) bar->GetGameObject()->SetActive(shown);
}

// A missing fill image reads as 0, which ends DropProgress at once, and SetWorkProgress then does
// nothing.
float PotionLaboratory::WorkProgress() const { return _workProgress ? _workProgress->FillAmount() : 0; }

void PotionLaboratory::SetWorkProgress(float amount) {
    if (engine::Image* fill = _workProgress.Get()) fill->SetFillAmount(amount);
}

// ---- the mortar ----

void PotionLaboratory::ShowMortarBar() {
    engine::Transform* bar = _cookingBar.Get();
    if (!bar) return;
    SetBarShown(true);
    // The work opens only when the bar has its full size: the completion enables the collider,
    // sets the touch state and starts the drain together.
    engine::Tweens::Scale(bar, engine::Vector3(_tempScaleProgress.x, _tempScaleProgress.y, 0), kBarSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            if (engine::Collider2D* collider = _mortanCollider.Get()) collider->SetEnabled(true);
            stateOfLaboratory_ = PotionLaboratoryState::TOUCH_TO_MORTAN;
            // Picked once per bar, so all presses of this round play the same movement. The upper
            // bound follows the length of kMortarTriggers and must change with it.
            _currMortarTrigger = kMortarTriggers[engine::Random::Range(0, 2)];
            Push(engine::Tweens::DelayedCall(kReminderDelay, [] {
                     QLM::AudioController::PlaySound(kReminder, QLM::StreamGroup::VOICE, 1, false);
                 }).SetLink(this));
            if (engine::ParticleSystem* dust = _dust.Get()) dust->Play();
            // Must be set before the coroutine starts, because its loop tests the flag first and
            // would end without draining anything.
            _startDecreaseProgress = true;
            StartCoroutine(DecreaseProgress());
        });
}

engine::Routine PotionLaboratory::DecreaseProgress() {
    // Takes the same step each frame, however long the frame was, so the bar sinks between presses
    // until AddToProgress clears the flag.
    while (_startDecreaseProgress) {
        SetWorkProgress(WorkProgress() - kMortarDrainPerFrame);
        co_await engine::NextFrame();
    }
}

void PotionLaboratory::AddToProgress() {
    engine::GameObject* taken = _takenObject.Get();
    // The name only has to contain the word, whereas CheckGrinderChoice wants an exact match.
    if (!taken || taken->Name().find(kMortar) == std::string::npos) return;
    KillDestroyableTweens();
    // The reminder may already be sounding when the press comes, so it is stopped as well.
    QLM::AudioController::StopSound(kReminder, QLM::StreamGroup::VOICE);
    QLM::AudioController::PlaySound(kFriction, QLM::StreamGroup::FX, kFxVolume, false);
    engine::Collider2D* collider = _mortanCollider.Get();
    if (collider) collider->SetEnabled(false);
    // The gain is scaled by frame time: at 60 frames a second one press adds a sixtieth of
    // kMortarPerPress.
    SetWorkProgress(WorkProgress() + kMortarPerPress * engine::Time::DeltaTime());
    if (engine::Animator* animator = _mortartAnimator.Get()) animator->SetTrigger(_currMortarTrigger);
    // The collider comes back on only while the bar is short of kMortarDone. Once full it stays
    // off, so presses during the shrinking cannot start a second pour.
    if (WorkProgress() < kMortarDone) {
        if (collider) collider->SetEnabled(true);
        return;
    }
    _startDecreaseProgress = false;
    engine::Transform* bar = _cookingBar.Get();
    if (!bar) return;
    engine::Tweens::Scale(bar, engine::Vector3::Zero, kBarSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            if (engine::ParticleSystem* dust = _dust.Get()) dust->Stop();
            SetBarShown(false);
            // Emptied here because the grinder fills the same image.
            SetWorkProgress(0);
            stateOfLaboratory_ = PotionLaboratoryState::NONE;
            AddIngridientToBoiler();
        });
}

void PotionLaboratory::AddIngridientToBoiler() {
    engine::GameObject* mortar = _mortan.Get();
    if (!mortar) return;
    engine::Transform* t = mortar->GetTransform();
    // The fade, move and turn start together, so this part lasts as long as the move, 0.9 seconds.
    // Another 0.9 passes before the vat reacts, then 0.5 for the way back and 0.5 for the pestle
    // to reappear: FinishPour comes 2.8 seconds after the start, or 2.3 without a pestle.
    engine::Sequence pour = engine::Tweens::NewSequence();
    if (engine::SpriteRenderer* pestle = _pestle.Get()) pour.Append(engine::Tweens::Fade(pestle, 0, kPestleFade));
    pour.Join(engine::Tweens::Move(t, kPourAt, kPourMove).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Rotate(t, kPourTilt, kPourTurn))
        .SetLink(this)
        .OnComplete([this] {
            // The colour is set before the system plays, so the powder has it from its first
            // particle.
            SetRandomColorOfParticle();
            if (engine::ParticleSystem* powder = _powder.Get()) powder->Play();
            QLM::AudioController::PlaySound(kStrew, QLM::StreamGroup::FX, kFxVolume, false);
            Push(engine::Tweens::DelayedCall(kPourToVat, [this] {
                     if (engine::Animator* witch = _plompWitch.Get()) witch->SetTrigger(kWitchMix);
                     SetBoilEffect();
                     engine::GameObject* back_mortar = _mortan.Get();
                     if (!back_mortar) return;
                     engine::Transform* m = back_mortar->GetTransform();
                     engine::Tweens::NewSequence()
                         .Append(engine::Tweens::Rotate(m, engine::Vector3::Zero, kMortarBack))
                         .Join(engine::Tweens::Move(m, engine::Vector3::Zero, kMortarBack).SetEase(engine::Ease::Linear))
                         .SetLink(this)
                         .OnComplete([this] {
                             engine::SpriteRenderer* pestle = _pestle.Get();
                             if (!pestle) {
                                 FinishPour();
                                 return;
                             }
                             engine::Tweens::Fade(pestle, 1, kPestleFade).SetLink(this).OnComplete([this] {
                                 FinishPour();
                             });
                         });
                 }).SetLink(this));
        });
}

void PotionLaboratory::FinishPour() {
    if (engine::GameObject* done = _mortan.Get()) {
        done->SetActive(false);
        done->GetTransform()->SetLocalScale(engine::Vector3::Zero);
    }
    // Both flags are cleared before the next prompt, since RefuseWay would turn down every new
    // choice while instrument_busy_ is set.
    _useMortar = false;
    instrument_busy_ = false;
    --_countOfUsedIngrid;
    // With one ingredient left the count falls to 0 and the main ingredient or the finish follows.
    // With three it falls to 2, and the next one is prompted for the vat.
    if (_countOfUsedIngrid == 0) {
        if (_mainIngridient && _useSpecialIngrid) _chekingPos = kMainDropAfterMortar;
        PromptMainOrFinish();
        return;
    }
    _chekingPos = VatDropPoint();
    Push(engine::Tweens::DelayedCall(_time, [this] { PlayNameOf(_currDefaultIngrid.Get()); }).SetLink(this));
    ShowSelectedItemTutorial(_currDefaultIngrid.Get());
    IngridTutorial();
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
}

void PotionLaboratory::SetRandomColorOfParticle() {
    engine::ParticleSystem* powder = _powder.Get();
    if (!powder) return;
    // The upper bound is the number of entries in kPowderColors; change both together.
    const engine::Color c = kPowderColors[engine::Random::Range(0, 5)];
    engine::Gradient g;
    // Both colour keys and both alpha keys are equal, so each particle keeps one opaque colour for
    // its whole life.
    g.SetKeys({{c, 0}, {c, 1}}, {{1, 0}, {1, 1}});
    powder->SetColorOverLifetimeEnabled(true);
    powder->SetColorOverLifetime(g);
}

// ---- the coffee grinder ----

engine::Transform* PotionLaboratory::GrinderTransform() const {
    engine::Collider2D* collider = _grinderCollider.Get();
    return collider ? collider->GetTransform() : nullptr;
}

engine::Transform* PotionLaboratory::GrinderCap() const {
    engine::Transform* grinder = GrinderTransform();
    // The cap is known only by its place as first child; putting another child before it would
    // make that one slide instead.
    return grinder && grinder->ChildCount() > 0 ? grinder->GetChild(0) : nullptr;
}

void PotionLaboratory::ActiveGrinder() {
    engine::Transform* bar = _cookingBar.Get();
    if (!bar) return;
    // Reopens the grinder for presses, which CheckGrinderChoice turns away while this is set. The
    // touch state follows only after the bar has grown.
    grinder_full_ = false;
    engine::Tweens::Scale(bar, kGrinderBarScale, kBarSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .SetLink(this)
        .OnComplete([this] { stateOfLaboratory_ = PotionLaboratoryState::TOUCH_TO_GRINDER; });
}

void PotionLaboratory::CheckGrinderChoice() {
    engine::GameObject* taken = _takenObject.Get();
    if (!taken || taken->Name() != kGrinder || grinder_full_) return;
    // Ends an earlier fill or a running DropProgress, so that two coroutines never change the bar
    // against each other. It stops this object's other coroutines too.
    StopAllCoroutines();
    StartCoroutine(AddToProgressGrinder());
}

engine::Routine PotionLaboratory::AddToProgressGrinder() {
    // Fills for as long as the press is held. Letting go ends the loop with the fill left where it
    // is, and the next hold goes on from there unless DropProgress has lowered it.
    while (mouseDrag()) {
        SetWorkProgress(WorkProgress() + kGrinderPerSecond * engine::Time::DeltaTime());
        if (WorkProgress() > kMortarDone) {
            // The bar is full: presses while it shrinks must not grind twice.
            grinder_full_ = true;
            if (engine::Transform* bar = _cookingBar.Get())
                engine::Tweens::Scale(bar, engine::Vector3::Zero, kBarSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(this)
                    .OnComplete([this] {
                        SetWorkProgress(0);
                        stateOfLaboratory_ = PotionLaboratoryState::NONE;
                        AddIngridientFromGrinder();
                    });
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine PotionLaboratory::DropProgress() {
    // Drains at the rate at which holding fills. The last step may go past 0, so the fill is set
    // to exactly 0 afterwards.
    while (WorkProgress() > 0) {
        SetWorkProgress(WorkProgress() - kGrinderPerSecond * engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
    SetWorkProgress(0);
}

void PotionLaboratory::AddIngridientFromGrinder() {
    engine::Transform* grinder = GrinderTransform();
    if (!grinder) return;
    // Turn and move run side by side for 1.2 seconds, and only the move carries the chain on. The
    // cap opens in 0.5, the powder falls for 0.9, the cap shuts in 0.5 and the way home takes 1.2,
    // so the next ingredient is prompted after 4.3 seconds.
    engine::Tweens::Rotate(grinder, kGrindTilt, kGrindMove).SetLink(this);
    engine::Tweens::Move(grinder, kGrindAt, kGrindMove)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] {
            engine::Transform* cap = GrinderCap();
            // The chain ends here without a cap, and the next ingredient is not prompted.
            if (!cap) {
                engine::Debug::LogError("PotionLaboratory: the coffee grinder needs its cap as its first child");
                return;
            }
            engine::Tweens::LocalMove(cap, kCapOpen, kCapSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLink(this)
                .OnComplete([this] {
                    if (engine::ParticleSystem* powder = _grinderPowder.Get()) powder->Play();
                    engine::Tweens::DelayedCall(
                        kPowderToVat,
                        [this] {
                            // Runs beside the closing cap and does not hold it up: the vat reacts
                            // 2.85 seconds after the grinder set off.
                            engine::Tweens::DelayedCall(kVatAfterPowder, [this] { SetBoilEffect(); }, true)
                                .SetLink(this);
                            engine::Transform* cap_back = GrinderCap();
                            if (!cap_back) return;
                            engine::Tweens::LocalMove(cap_back, kCapShut, kCapSeconds)
                                .SetEase(engine::Ease::Linear)
                                .SetLink(this)
                                .OnComplete([this] {
                                    engine::Transform* g = GrinderTransform();
                                    if (!g) return;
                                    engine::Tweens::Rotate(g, engine::Vector3::Zero, kGrindMove).SetLink(this);
                                    engine::Tweens::LocalMove(g, kGrinderHome, kGrindMove)
                                        .SetEase(engine::Ease::Linear)
                                        .SetLink(this)
                                        .OnComplete([this] {
                                            // Hidden only once it is home again, just before the
                                            // laboratory moves on.
                                            if (engine::Transform* done = GrinderTransform())
                                                done->GetGameObject()->SetActive(false);
                                            ChoiceNextIngridient();
                                        });
                                });
                        },
                        true)
                        .SetLink(this);
                });
        });
}

}  // namespace game
