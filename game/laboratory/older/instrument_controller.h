#pragma once
// The instruments of a laboratory scene written against the live laboratory: it fills and drains
// the instrument bar of the mortar and the coffee grinder, cuts the ingredient on the slicing
// board along the finger's swipe, pours the two pieces into the bowl, and puts a named
// ingredient picture on the board. Nothing in code calls it: the scene binds its operations, and
// IUpdate needs a caller every frame.
//
// Both bars are full at exactly 1 (fill amounts stop there); the board closes at two pieces or more. It reads and writes the live
// controller's state only while there is one (`CookingPotionController::Instance`); without it
// the bars still fill and drain. Tweens and routines belong to it and end with it.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/slicing/sprite_slicer.h"

namespace game {

class InstrumentController : public engine::Behaviour {
public:
    struct MousePosition {
        engine::Vector3 _worldPosition;
        float _time = 0;
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    void AddToMortarProgress();
    engine::Routine DecreaseMortarProgress();
    engine::Routine AddToProgressGrinder();
    engine::Routine DropGrinderProgress();
    // The per-frame slicing step.
    void IUpdate();
    void ActiveIngridOnBoard(engine::Sprite* sprite);

    // Bound starters of the routines.
    void StartDecreaseMortarProgress();
    void StartAddToProgressGrinder();
    void StartDropGrinderProgress();

    bool slicing = false;

    // ---- read by tests ----
    bool MouseDrag() const { return _mouseDrag; }
    float WorkProgress() const;
    void SetWorkProgress(float amount);
    const std::vector<engine::Ref<engine::GameObject>>& SlicedObjects() const { return _slicedObjects; }
    const std::vector<MousePosition>& MousePositions() const { return _mousePositions; }

    engine::Ref<engine::Transform> _workProgress;
    engine::Ref<engine::Transform> _progressBar;
    engine::Ref<engine::Transform> _bowl;
    engine::Ref<engine::Transform> _mortar;
    engine::Ref<engine::BoxCollider2D> _mortanCollider;
    engine::Ref<engine::Animator> _mortartAnimator;
    engine::Ref<engine::ParticleSystem> _dust;
    engine::Ref<engine::Transform> _boardHolder;
    engine::Ref<engine::Transform> _ingridsHolder;
    engine::Ref<engine::Transform> _board;

private:
    void SetLiveStateNone();
    void MoveBoardToBowl();

    bool _mouseDrag = false;
    float _mouseRecordInterval = 0.05f;
    int _maxMousePositions = 5;
    float _mouseRecordTimer = 0;
    std::vector<MousePosition> _mousePositions;
    std::vector<engine::SpriteSliceResult> _slicedSpriteInfo;
    std::vector<engine::Ref<engine::GameObject>> _slicedObjects;
    std::vector<engine::Vector2> _slicedItemPos;
};

}  // namespace game
