#pragma once
// The mud a risen zombie throws at the screen: three or four lumps fly from its hand to landing
// places in front of the camera, each on a place of its own; when they land the dial and the
// search budget lose the penalty seconds, the device vibrates and the camera is punched, then the
// lumps fade out. Lumps and places in use carry the mark "employed".
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace game {

class OverwhelmZombieController;

class ThrowingMudController : public engine::Behaviour {
public:
    static constexpr const char* kEmployed = "employed";

    // One lump in flight: it grows on its way from the hand to its landing place.
    class PieceOfMud {
    public:
        // Stores the values and throws at once.
        PieceOfMud(engine::Transform* pieceTrancform, const engine::Vector3& startPosition,
                   engine::Transform* targetPosition, float throwingDuration, float disappearDuration);
        void ThrowMudPiece(const engine::Vector3& startPosition, engine::Transform* mudTarget, float throwingDuration);
        // Fades out, then resets.
        void HideMudPiece();
        // Both marks off, the lump shrunk to nothing at its holder.
        void ResetMudPeice();

        engine::Transform* PieceTransform() const { return _pieceTransform.Get(); }
        engine::Transform* TargetPosition() const { return _targetPosition.Get(); }

    private:
        static void ResetLump(engine::Transform* piece, engine::Transform* target);

        engine::Ref<engine::Transform> _pieceTransform;
        engine::Vector3 _startPosition;
        engine::Ref<engine::Transform> _targetPosition;
        float _throwingDuration = 0;
        float _hideDuration = 0;
        engine::Color _flyingMudColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 230.0f / 255};
        engine::Sequence _flight;
    };

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    // One volley from a world position (the zombie's hand).
    void ThrowMudToScreen(const engine::Vector3& startPosition);
    // Fades out and resets every lump of the current volley.
    void HideMudPieces();
    // The game is over: impacts still to come die, and the lumps in the air fade out.
    void CancelVolleys();
    // A free object drawn uniformly and marked; null (noted) when the pool is empty or all are in use.
    static engine::Transform* GetFreeObectInPool(const std::vector<engine::Ref<engine::Transform>>& poolOfObjects);

    const std::vector<std::shared_ptr<PieceOfMud>>& CurrentPieces() const { return _currentPieces; }
    const std::vector<engine::Ref<engine::Transform>>& MudPiecesPool() const { return _mudPiecesPool; }
    const std::vector<engine::Ref<engine::Transform>>& MudTargetsOnScreenPool() const { return _mudTargetsOnScreenPool; }

private:
    void Impact();

    engine::Ref<OverwhelmZombieController> _overwhelmController;
    std::vector<engine::Ref<engine::Transform>> _mudTargetsOnScreenPool;
    std::vector<engine::Ref<engine::Transform>> _mudPiecesPool;
    float _throwingDuration = 0.6f;
    float _disappearDuration = 0.5f;
    float _cameraPunchPower = 3;
    float _cameraPunchDuration = 0.5f;
    std::vector<std::shared_ptr<PieceOfMud>> _currentPieces;
    std::vector<engine::Tween> _destroyableTweens;
};

}  // namespace game
