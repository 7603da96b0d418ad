/*
 * Turns a held swipe into cuts, gathers the cut pieces and sends them to the vat. Update drives
 * it: while endOfSlicing is false, RecordAndSlice samples the pointer and cuts, and CollectPieces
 * moves the pieces under one holder. The holder's child count decides when the board closes, and
 * _moveItemsToBoiler then starts the delayed departure once. The last piece to rise calls
 * EndOfSlicing, which hands control back to PotionLaboratory.
 */
#include "game/laboratory/older/slicer_controller.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/older/potion_laboratory.h"

namespace game {

void SlicerController::Reflect(engine::FieldVisitor& f) {
    f("_sliceItemsHolder", _sliceItemsHolder);
    f("_board", _board);
    f("_ingridHolder", _ingridHolder);
    f("_boiler", _boiler);
    f("_trailRenderer", _trailRenderer);
}

void SlicerController::Awake() { instance_ = this; }

void SlicerController::Start() {
    // The board starts closed, and swipes do nothing until endOfSlicing is set to false from
    // outside.
    endOfSlicing = true;
    _mousePositions.clear();
    _slicedSpriteInfo.clear();
    if (engine::TrailRenderer* trail = _trailRenderer.Get()) trail->SetSortingOrder(kTrailOrder);
}

void SlicerController::FindAndActiveIngrid(engine::GameObject* ingrid) {
    engine::Transform* holder = _ingridHolder.Get();
    if (!holder || !ingrid) return;
    for (engine::Transform* picture : holder->Children())
        if (ingrid->Name().find(picture->GetGameObject()->Name()) != std::string::npos) {
            picture->GetGameObject()->SetActive(true);
            return;
        }
    engine::Debug::LogError("SlicerController: no picture to cut for '" + ingrid->Name() + "'");
}

void SlicerController::Update() {
    if (engine::Input::GetMouseButton(0) && !endOfSlicing) RecordAndSlice();
    if (_moveItemsToBoiler) {
        // Cleared at once, so that a single departure is scheduled rather than one per frame.
        _moveItemsToBoiler = false;
        engine::Tweens::DelayedCall(kLeaveDelay, [this] { PiecesLeave(); }, true).SetLink(this);
    }
}

void SlicerController::RecordAndSlice() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    bool recorded = false;
    // The timer starts at 0, so the first held frame takes a sample straight away; later ones
    // follow at least 0.05 seconds apart.
    m_MouseRecordTimer -= engine::Time::DeltaTime();
    if (m_MouseRecordTimer <= 0) {
        engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
        _mousePositions.push_back({world, engine::Time::GetTime()});
        m_MouseRecordTimer = m_MouseRecordInterval;
        if (static_cast<int>(_mousePositions.size()) > m_MaxMousePositions) _mousePositions.erase(_mousePositions.begin());
        recorded = true;
        if (engine::TrailRenderer* trail = _trailRenderer.Get()) trail->GetTransform()->SetPosition(world);
    }
    // A point older than 0.05 times 5, or 0.25 seconds, is dropped: one taken at 1.00 goes once
    // the clock passes 1.25.
    if (!_mousePositions.empty() &&
        engine::Time::GetTime() - _mousePositions.front().m_Time > m_MouseRecordInterval * static_cast<float>(m_MaxMousePositions))
        _mousePositions.erase(_mousePositions.begin());
    if (!recorded || _mousePositions.empty()) return;
    const engine::Vector3 newest = _mousePositions.back().m_WorldPosition;
    // Cuts from each remembered point to the newest, so five points give five calls, the last of
    // no length. The loop runs over a copy, which changes to _mousePositions cannot disturb.
    for (const MousePosition& from : std::vector<MousePosition>(_mousePositions)) {
        engine::SpriteSlicer::SliceAllSprites(engine::Vector2(from.m_WorldPosition), engine::Vector2(newest), true,
                                              _slicedSpriteInfo);
        CollectPieces();
    }
}

void SlicerController::CollectPieces() {
    engine::Transform* holder = _sliceItemsHolder.Get();
    if (!holder) {
        engine::Debug::LogError("SlicerController: no holder for the cut pieces");
        return;
    }
    for (const engine::SpriteSliceResult& result : _slicedSpriteInfo)
        for (const auto& ref : result.pieces) {
            engine::GameObject* piece = ref.Get();
            auto* collider = piece ? piece->GetComponent<engine::Collider2D>() : nullptr;
            // A piece without a collider never reaches the holder and so does not count towards
            // closing the board.
            if (!collider) continue;
            collider->SetEnabled(false);
            // The results are cleared only in Start, so a piece can come round again; one already
            // in the holder is left there.
            if (piece->GetTransform()->Parent() != holder) piece->GetTransform()->SetParent(holder, true);
        }
    // Two pieces close the board; more cut in the same frame leave with them.
    if (holder->ChildCount() >= 2 && !endOfSlicing) {
        _moveItemsToBoiler = true;
        endOfSlicing = true;
    }
}

void SlicerController::PiecesLeave() {
    engine::Transform* holder = _sliceItemsHolder.Get();
    if (!holder || holder->ChildCount() == 0) return;
    // A vat at y -2 gives a top of -0.5; without a vat the height is 1.5.
    const float top = (_boiler ? _boiler->Position().y : 0) + kAboveVat;
    const int count = holder->ChildCount();
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::Transform> piece(holder->GetChild(i));
        const bool last = i == count - 1;
        // Piece i sets off i times 0.15 seconds in: of three, the last starts at 0.3 and arrives
        // at 0.8. It alone calls EndOfSlicing, so it must still exist when its turn comes.
        engine::Tweens::DelayedCall(
            kLeaveStagger * static_cast<float>(i),
            [this, piece, top, last] {
                if (!piece) return;
                engine::Tweens::MoveY(piece.Get(), top, kRiseSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(this)
                    .OnComplete([this, piece, last] {
                        if (piece) piece->GetGameObject()->SetActive(false);
                        if (last) EndOfSlicing();
                    });
            },
            true)
            .SetLink(this);
    }
}

void SlicerController::EndOfSlicing() {
    if (engine::Transform* holder = _sliceItemsHolder.Get())
        for (engine::Transform* piece : holder->Children()) engine::Object::Destroy(piece->GetGameObject());
    PotionLaboratory* laboratory = PotionLaboratory::Instance();
    // The vat reacts before the next ingredient is prompted. The board is hidden in between, even
    // when there is no laboratory.
    if (laboratory) laboratory->SetBoilEffect();
    if (engine::Transform* board = _board.Get()) {
        board->SetLocalScale(engine::Vector3::Zero);
        board->GetGameObject()->SetActive(false);
    }
    if (laboratory)
        laboratory->ChoiceNextIngridient();
    else
        engine::Debug::LogError("SlicerController: no laboratory to hand the cut ingredient to");
}

}  // namespace game
