/*
 * Throws volleys of mud and applies their impact. ThrowMudToScreen draws a lump and a landing
 * place for each throw from two pools and schedules one Impact for the whole volley. Impact takes
 * the penalty seconds and punches the camera, and HideMudPieces then fades the lumps and returns
 * them. Use is recorded only as a suffix on the object's name, so whatever GetFreeObectInPool
 * hands out has to pass through Unmark, or later volleys can no longer draw it.
 */
#include "game/minigames/graveyard/throwing_mud_controller.h"

#include "audio/audio_controller.h"
#include "audio/vibration.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/log.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/graveyard/overwhelm_zombie_controller.h"

namespace game {

namespace {
constexpr int kLeastLumps = 3;
constexpr int kMostLumps = 4;
constexpr float kCutSpeed = 0.25f;
constexpr int kVibrationMs = 250;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 1;
// Eight characters, worked out from kEmployed so that the cut in Unmark follows any change of the
// mark.
constexpr size_t kMarkLength = std::char_traits<char>::length(ThrowingMudController::kEmployed);

// Searches for the mark anywhere in the name but cuts from the end, so the mark must stay the last
// part: "lump1employed", 13 characters, becomes "lump1". Null and unmarked objects are left alone,
// which makes a repeated call harmless.
void Unmark(engine::Transform* t) {
    if (!t) return;
    engine::GameObject* go = t->GetGameObject();
    if (go->Name().find(ThrowingMudController::kEmployed) != std::string::npos)
        go->SetName(go->Name().substr(0, go->Name().size() - kMarkLength));
}
}  // namespace

void ThrowingMudController::Reflect(engine::FieldVisitor& f) {
    f("_overwhelmController", _overwhelmController);
    f("_mudTargetsOnScreenPool", _mudTargetsOnScreenPool);
    f("_mudPiecesPool", _mudPiecesPool);
    f("_throwingDuration", _throwingDuration);
    f("_disappearDuration", _disappearDuration);
    f("_cameraPunchPower", _cameraPunchPower);
    f("_cameraPunchDuration", _cameraPunchDuration);
}

void ThrowingMudController::OnDestroy() { KillPlaying(_destroyableTweens); }

// ---- a volley ----

void ThrowingMudController::ThrowMudToScreen(const engine::Vector3& startPosition) {
    // The integer range leaves out its upper bound, so Range(3, 5) gives 3 or 4.
    const int lumps = engine::Random::Range(kLeastLumps, kMostLumps + 1);
    for (int i = 0; i < lumps; ++i) {
        engine::Transform* piece = GetFreeObectInPool(_mudPiecesPool);
        engine::Transform* place = GetFreeObectInPool(_mudTargetsOnScreenPool);
        if (piece && place) {
            _currentPieces.push_back(
                std::make_shared<PieceOfMud>(piece, startPosition, place, _throwingDuration, _disappearDuration));
        } else {
            // Not thrown: the one that was drawn is free again.
            Unmark(piece);
            Unmark(place);
        }
    }
    // Impacts that have already run are dropped here, or the list would grow with every volley.
    std::erase_if(_destroyableTweens, [](const engine::Tween& t) { return !t.IsActive(); });
    // The delay equals the flight time given to the lumps, so the impact comes as they land. It is
    // charged once per volley, however many lumps were thrown.
    _destroyableTweens.push_back(engine::Tweens::DelayedCall(_throwingDuration, [this] { Impact(); }).SetLink(this));
}

void ThrowingMudController::Impact() {
    OverwhelmZombieController* game = _overwhelmController.Get();
    if (game) game->UpdateLastEnemyActivatedTime();
    QLM::AudioController::PlaySound("punch_mud", QLM::StreamGroup::FX, 1.0f, false);
    // The dial and the game's own time are charged separately; without a game the dial loses 0.
    if (TimeController* dial = TimeController::Instance())
        dial->TakeTimeOff(game ? static_cast<float>(game->TimeToTakeOffByEnemyAttack()) : 0, kCutSpeed);
    if (game) game->TakeOffGameTime();
    QLM::Vibration::Vibrate(kVibrationMs);
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera there is no punch whose completion would hide the lumps, so they are hidden
    // right away.
    if (!camera) {
        HideMudPieces();
        return;
    }
    engine::Tweens::PunchRotation(camera->GetTransform(), {0, 0, _cameraPunchPower}, _cameraPunchDuration,
                                  kPunchVibrato, kPunchElasticity)
        .SetLink(this)
        .OnComplete([this] { HideMudPieces(); });
}

void ThrowingMudController::HideMudPieces() {
    for (const std::shared_ptr<PieceOfMud>& piece : _currentPieces) piece->HideMudPiece();
    _currentPieces.clear();
}

// Killing the impacts also removes the step that would have hidden the lumps, so that is done
// here. A camera punch already running still calls HideMudPieces when it completes, and then finds
// an empty list.
void ThrowingMudController::CancelVolleys() {
    KillPlaying(_destroyableTweens);
    HideMudPieces();
}

engine::Transform* ThrowingMudController::GetFreeObectInPool(
    const std::vector<engine::Ref<engine::Transform>>& poolOfObjects) {
    if (poolOfObjects.empty()) {
        Log::Error("Pool of obect is empty");
        return nullptr;
    }
    std::vector<engine::Transform*> free;
    // Unset references are skipped, so a pool holding nothing else ends up as all employed, not as
    // empty.
    for (const engine::Ref<engine::Transform>& ref : poolOfObjects)
        if (ref && ref->GetGameObject()->Name().find(kEmployed) == std::string::npos) free.push_back(ref.Get());
    if (free.empty()) {
        Log::Error("All objects in pool are employed");
        return nullptr;
    }
    // The upper bound is excluded, so the index stays inside the list. The mark is then appended
    // at the end of the name, where Unmark expects it.
    engine::Transform* drawn = free[engine::Random::Range(0, static_cast<int>(free.size()))];
    drawn->GetGameObject()->SetName(drawn->GetGameObject()->Name() + kEmployed);
    return drawn;
}

// ---- one lump ----

ThrowingMudController::PieceOfMud::PieceOfMud(engine::Transform* pieceTrancform, const engine::Vector3& startPosition,
                                              engine::Transform* targetPosition, float throwingDuration,
                                              float disappearDuration)
    : _pieceTransform(pieceTrancform),
      _startPosition(startPosition),
      _targetPosition(targetPosition),
      _throwingDuration(throwingDuration),
      _hideDuration(disappearDuration) {
    ThrowMudPiece(_startPosition, targetPosition, _throwingDuration);
}

void ThrowingMudController::PieceOfMud::ThrowMudPiece(const engine::Vector3& startPosition,
                                                      engine::Transform* mudTarget, float throwingDuration) {
    engine::Transform* piece = _pieceTransform.Get();
    if (!piece || !mudTarget) return;
    piece->SetPosition(startPosition);
    auto* sprite = piece->GetComponent<engine::SpriteRenderer>();
    // Setting the whole colour also brings back the alpha, which the last fade took to 0.
    if (sprite) sprite->SetColor(_flyingMudColor);
    engine::Sequence flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::Move(piece, mudTarget->Position(), throwingDuration));
    // Growth starts from the scale the lump already has; ResetLump leaves it at zero, so a reused
    // lump swells from nothing.
    flight.Join(engine::Tweens::Scale(piece, engine::Vector3{1, 1, 1}, throwingDuration));
    _flight = flight;
    // Captures the sprite and not this, so landing does not depend on the PieceOfMud still
    // existing. The lump turns from slightly transparent grey to white.
    flight.SetLink(piece).OnComplete([sprite = engine::Ref(sprite)] {
        if (sprite) sprite->SetColor(engine::Color::White);
    });
}

void ThrowingMudController::PieceOfMud::HideMudPiece() {
    // A lump hidden before it landed (the game ended) must not land after its reset.
    _flight.Kill();
    engine::Transform* piece = _pieceTransform.Get();
    auto* sprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
    // With no sprite to fade, the reset happens at once, so that the place does not stay marked.
    if (!sprite) {
        ResetMudPeice();
        return;
    }
    // HideMudPieces drops its hold on this object right after starting the fade, so the callback
    // carries its own references and calls the static ResetLump.
    engine::Tweens::Fade(sprite, 0.0f, _hideDuration)
        .SetEase(engine::Ease::Linear)
        .SetLink(piece)
        .OnComplete([piece = _pieceTransform, target = _targetPosition] { ResetLump(piece.Get(), target.Get()); });
}

void ThrowingMudController::PieceOfMud::ResetMudPeice() { ResetLump(_pieceTransform.Get(), _targetPosition.Get()); }

// The landing place is freed before the lump is checked, so it returns to its pool even when the
// lump is gone.
void ThrowingMudController::PieceOfMud::ResetLump(engine::Transform* piece, engine::Transform* target) {
    Unmark(target);
    if (!piece) return;
    Unmark(piece);
    piece->SetLocalScale({0, 0, 0});
    piece->SetLocalPosition({0, 0, 0});
}

}  // namespace game
