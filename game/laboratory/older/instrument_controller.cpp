/*
 * Drives one work bar for the mortar and the grinder, and turns a swipe over the board into cut
 * pieces that are carried to the bowl. The mortar gains by presses against a steady drain, the
 * grinder by holding; at a full bar both shrink it, empty the fill and set the live state to NONE.
 * IUpdate keeps a short trail of finger positions and cuts along it while slicing is on, and the
 * second piece starts MoveBoardToBowl. Start must have run before the first cut, because it sets
 * the places of the two pieces.
 */
#include "game/laboratory/older/instrument_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/laboratory/cooking_potion_controller.h"

namespace game {

namespace {

constexpr const char* kMoveMortar = "Move_mortar";
// At 60 frames a second one press adds 8.5 / 60, about 0.14, so without any drain the eighth press
// fills an empty bar.
constexpr float kPerPress = 8.5f;  // times the frame's delta time
// Taken off per frame, not per second: at 60 frames a second the bar loses 0.3 each second, so it
// takes more than two presses a second to gain on it.
constexpr float kMortarDrainPerFrame = 0.005f;
// Two seconds of holding fill an empty bar, and two seconds of letting go empty a full one.
constexpr float kGrinderPerSecond = 0.5f;
constexpr float kMortarBarSeconds = 0.5f;
constexpr float kGrinderBarSeconds = 0.25f;
constexpr float kPourDelay = 0.7f;
constexpr float kPieceZ = -1;
// The pour into the bowl.
const engine::Vector3 kCarrierAtBowl(4.15f, -1.1f, 0);
// A world position, used with Move, whereas the carrier's target above is local to its parent.
const engine::Vector3 kPieceInBowl(5.1f, -2.75f, 0);
constexpr float kCarrierSeconds = 0.5f;
// Both board values are y scales, not angles: the board looks tilted because it is flattened.
constexpr float kBoardTilt = 0.18f;
constexpr float kBoardBack = 0.13f;
constexpr float kBoardSeconds = 0.7f;
constexpr float kPieceSeconds = 0.2f;

// The amount lives in the Image on the same object as the transform. A missing transform or Image
// gives null, which WorkProgress reads as 0 and SetWorkProgress ignores.
engine::Image* FillOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void InstrumentController::Reflect(engine::FieldVisitor& f) {
    f("slicing", slicing);
    f("_workProgress", _workProgress);
    f("_progressBar", _progressBar);
    f("_bowl", _bowl);
    f("_mortar", _mortar);
    f("_mortanCollider", _mortanCollider);
    f("_mortartAnimator", _mortartAnimator);
    f("_dust", _dust);
    f("_boardHolder", _boardHolder);
    f("_ingridsHolder", _ingridsHolder);
    f("_board", _board);
    f.Method("AddToMortarProgress", &InstrumentController::AddToMortarProgress);
    f.Method("DecreaseMortarProgress", &InstrumentController::StartDecreaseMortarProgress);
    f.Method("AddToProgressGrinder", &InstrumentController::StartAddToProgressGrinder);
    f.Method("DropGrinderProgress", &InstrumentController::StartDropGrinderProgress);
    f.Method("IUpdate", &InstrumentController::IUpdate);
    f.Method("ActiveIngridOnBoard", &InstrumentController::ActiveIngridOnBoard);
}

void InstrumentController::Start() {
    _mousePositions.clear();
    _slicedSpriteInfo.clear();
    _slicedObjects.clear();
    // Local places on the board for the first and the second piece, in the order in which they
    // were cut.
    _slicedItemPos = {{0.3f, 0.07f}, {-0.4f, 0.05f}};
}

void InstrumentController::Update() {
    CookingPotionController* live = CookingPotionController::Instance();
    // The button is followed only in the grinder's state; in any other state, or without a live
    // laboratory, _mouseDrag keeps its last value.
    if (live && live->stateOfLaboratory() == PotionLaboratoryState::TOUCH_TO_GRINDER)
        _mouseDrag = engine::Input::GetMouseButton(0);
}

float InstrumentController::WorkProgress() const {
    engine::Image* fill = FillOf(_workProgress);
    return fill ? fill->FillAmount() : 0;
}

void InstrumentController::SetWorkProgress(float amount) {
    if (engine::Image* fill = FillOf(_workProgress)) fill->SetFillAmount(amount);
}

void InstrumentController::SetLiveStateNone() {
    if (CookingPotionController* live = CookingPotionController::Instance())
        live->setStateOfLaboratory(PotionLaboratoryState::NONE);
}

// ---- the mortar and the grinder ----

void InstrumentController::AddToMortarProgress() {
    engine::BoxCollider2D* collider = _mortanCollider.Get();
    // The collider is shut while the press is counted and opens again only below a full bar, so
    // the press that fills it leaves the mortar closed.
    if (collider) collider->SetEnabled(false);
    SetWorkProgress(WorkProgress() + kPerPress * engine::Time::DeltaTime());
    if (engine::Animator* animator = _mortartAnimator.Get()) animator->SetTrigger(kMoveMortar);
    // The exact comparison works because the fill amount is capped: 0.95 plus 0.14 is stored as 1,
    // not 1.09.
    if (WorkProgress() != 1) {
        if (collider) collider->SetEnabled(true);
        return;
    }
    if (engine::Transform* bar = _progressBar.Get())
        engine::Tweens::Scale(bar, engine::Vector3::Zero, kMortarBarSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(this)
            .OnComplete([this] {
                if (engine::ParticleSystem* dust = _dust.Get()) dust->Stop();
                // The fill is emptied only after the bar has shrunk to nothing, so the player
                // doesn't see it drop.
                SetWorkProgress(0);
                SetLiveStateNone();
            });
}

engine::Routine InstrumentController::DecreaseMortarProgress() {
    if (engine::ParticleSystem* dust = _dust.Get()) dust->Play();
    if (engine::BoxCollider2D* collider = _mortanCollider.Get()) collider->SetEnabled(true);
    // The loop has no exit of its own and keeps draining between presses and after a full bar,
    // until the routine ends with its owner.
    for (;;) {
        SetWorkProgress(WorkProgress() - kMortarDrainPerFrame);
        co_await engine::NextFrame();
    }
}

engine::Routine InstrumentController::AddToProgressGrinder() {
    // Update has to have seen the button down before this starts, otherwise the routine ends at
    // once. Letting go ends it too and leaves the bar where it is; the draining is
    // DropGrinderProgress's work.
    while (_mouseDrag) {
        SetWorkProgress(WorkProgress() + kGrinderPerSecond * engine::Time::DeltaTime());
        if (WorkProgress() == 1) {
            if (engine::Transform* bar = _progressBar.Get())
                engine::Tweens::Scale(bar, engine::Vector3::Zero, kGrinderBarSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(this)
                    .OnComplete([this] {
                        SetWorkProgress(0);
                        SetLiveStateNone();
                    });
            // Leaves before another step can be added, so the shrink is started once for each
            // filled bar.
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine InstrumentController::DropGrinderProgress() {
    while (WorkProgress() > 0) {
        SetWorkProgress(WorkProgress() - kGrinderPerSecond * engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
    // The last step can overshoot, for example 0.005 less 0.008, so the bar is set to exactly 0 at
    // the end.
    SetWorkProgress(0);
}

void InstrumentController::StartDecreaseMortarProgress() { StartCoroutine(DecreaseMortarProgress()); }
void InstrumentController::StartAddToProgressGrinder() { StartCoroutine(AddToProgressGrinder()); }
void InstrumentController::StartDropGrinderProgress() { StartCoroutine(DropGrinderProgress()); }

// ---- the board ----

void InstrumentController::IUpdate() {
    // One step of the swipe: record a point when it is due, drop old points, then try to cut from
    // the remaining ones to the newest. Lifting the finger or closing the board clears the trail,
    // so a new swipe is never joined to the last one.
    if (engine::Input::GetMouseButton(0) && slicing) {
        bool recorded = false;
        _mouseRecordTimer -= engine::Time::DeltaTime();
        // The timer starts at 0, so the first step of the first swipe records at once; later
        // points come at least 0.05 s apart.
        if (_mouseRecordTimer <= 0) {
            engine::Camera* camera = engine::Camera::Main();
            // Without a main camera the raw screen position is recorded instead of a world point.
            engine::Vector3 world = camera ? camera->ScreenToWorldPoint(engine::Input::MousePosition())
                                           : engine::Input::MousePosition();
            _mousePositions.push_back({world, engine::Time::GetTime()});
            _mouseRecordTimer = _mouseRecordInterval;
            if (static_cast<int>(_mousePositions.size()) > _maxMousePositions)
                _mousePositions.erase(_mousePositions.begin());
            recorded = true;
        }
        // With 5 points at 0.05 s the trail reaches back 0.25 s. A finger that rests would
        // otherwise cut from a place it left long ago. One outdated point goes per call.
        if (!_mousePositions.empty() &&
            engine::Time::GetTime() - _mousePositions.front()._time >
                _mouseRecordInterval * static_cast<float>(_maxMousePositions))
            _mousePositions.erase(_mousePositions.begin());
        if (recorded && !_mousePositions.empty()) {
            const engine::Vector2 newest(_mousePositions.back()._worldPosition);
            // Every kept point is tried against the newest, oldest first, so a cut may span
            // several samples. The loop runs over a copy because the trail itself is cleared
            // inside it.
            for (const MousePosition& from : std::vector<MousePosition>(_mousePositions)) {
                engine::SpriteSlicer::SliceAllSprites(engine::Vector2(from._worldPosition), newest, true,
                                                      _slicedSpriteInfo);
                if (_slicedSpriteInfo.empty()) continue;
                // Only the first sprite that was cut supplies pieces for the board, even if the
                // swipe met several.
                for (const auto& ref : _slicedSpriteInfo.front().pieces) {
                    engine::GameObject* piece = ref.Get();
                    if (!piece) continue;
                    if (piece->GetComponent<engine::Rigidbody2D>())
                        if (auto* polygon = piece->GetComponent<engine::PolygonCollider2D>()) polygon->SetEnabled(false);
                    if (auto* collider = piece->GetComponent<engine::Collider2D>()) {
                        collider->SetEnabled(false);
                        // The list grows over several cuts, so two cuts that leave one usable
                        // piece each also close the board.
                        _slicedObjects.emplace_back(piece);
                    }
                }
                // Two pieces close the board; a third in the same cut must not keep it open.
                if (_slicedObjects.size() >= 2) {
                    slicing = false;
                    for (size_t i = 0; i < 2; ++i)
                        if (engine::GameObject* piece = _slicedObjects[i].Get())
                            piece->GetTransform()->SetLocalPosition(engine::Vector3(_slicedItemPos[i]));
                    engine::Tweens::DelayedCall(kPourDelay, [this] { MoveBoardToBowl(); }, true).SetLink(this);
                }
                // A cut uses up its trail: the next one needs fresh points, and the break allows
                // just one cut per recorded point.
                _mousePositions.clear();
                break;
            }
        }
    } else {
        _mousePositions.clear();
    }
    for (const engine::SpriteSliceResult& result : _slicedSpriteInfo)
        for (const auto& ref : result.pieces)
            if (engine::GameObject* piece = ref.Get()) {
                // Every piece of this step is brought to the same depth, including those of
                // sprites that were not collected for the board.
                engine::Vector3 p = piece->GetTransform()->Position();
                piece->GetTransform()->SetPosition({p.x, p.y, kPieceZ});
            }
    // Emptied on each call, so that the check for an empty list in the loop above speaks of the
    // current swipe only.
    _slicedSpriteInfo.clear();
}

// Runs as a chain in which each step starts from the end of the one before: carrier to the bowl
// 0.5 s, board flattened 0.7 s, pieces into the bowl 0.2 s, board back 0.7 s, carrier home 0.5 s,
// together 2.6 s. The tweens are tied to this object and not to the board, so the callbacks check
// the board and carrier references before using them.
void InstrumentController::MoveBoardToBowl() {
    engine::Transform* board = _board.Get();
    engine::Transform* carrier = board ? board->Parent() : nullptr;
    if (!carrier) return;
    // Has to be read before the first move; by the time the last callback needs it the carrier
    // stands at the bowl.
    const engine::Vector3 home = carrier->LocalPosition();
    engine::Ref<engine::Transform> carrier_ref(carrier), board_ref(board);
    engine::Tweens::LocalMove(carrier, kCarrierAtBowl, kCarrierSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this, board_ref, carrier_ref, home] {
            if (!board_ref) return;
            engine::Tweens::ScaleY(board_ref.Get(), kBoardTilt, kBoardSeconds)
                .SetLink(this)
                .OnComplete([this, board_ref, carrier_ref, home] {
                    for (const auto& ref : _slicedObjects) {
                        engine::GameObject* piece = ref.Get();
                        if (!piece) continue;
                        engine::Ref<engine::GameObject> moving(piece);
                        engine::Tweens::Move(piece->GetTransform(), kPieceInBowl, kPieceSeconds)
                            .SetEase(engine::Ease::Linear)
                            .SetLink(this)
                            .OnComplete([this, moving, board_ref, carrier_ref, home] {
                                if (moving && _bowl) moving->GetTransform()->SetParent(_bowl.Get(), true);
                                if (!board_ref) return;
                                engine::Tweens::ScaleY(board_ref.Get(), kBoardBack, kBoardSeconds)
                                    .SetLink(this)
                                    .OnComplete([this, carrier_ref, home] {
                                        if (carrier_ref)
                                            engine::Tweens::LocalMove(carrier_ref.Get(), home, kCarrierSeconds)
                                                .SetEase(engine::Ease::Linear)
                                                .SetLink(this);
                                    });
                            });
                    }
                });
        });
}

void InstrumentController::ActiveIngridOnBoard(engine::Sprite* sprite) {
    engine::Transform* holder = _ingridsHolder.Get();
    engine::Transform* board = _boardHolder.Get();
    if (!holder || !board || !sprite) return;
    // Collected first and moved afterwards, because SetParent takes children out of the very list
    // that is being walked.
    std::vector<engine::Transform*> matching;
    for (engine::Transform* child : holder->Children())
        if (child->GetGameObject()->Name() == sprite->Name()) matching.push_back(child);
    for (engine::Transform* child : matching) {
        child->SetParent(board, true);
        // Set after the change of parent, so that zero means the centre of the board holder and
        // not of the old holder. A moved picture has left the ingredient holder, so a second call
        // with the same sprite doesn't find it there.
        child->SetLocalPosition(engine::Vector3::Zero);
        child->GetGameObject()->SetActive(true);
    }
}

}  // namespace game
