#pragma once
// The older laboratory's slicing board. When an ingredient lands above the board its sliceable
// picture shows; once the laboratory opens the board, swipes record the finger's path and the
// sprite slicer cuts along it. As soon as two pieces (or more) are collected the board closes,
// the pieces rise one after the other to above the vat and vanish, the vat reacts, the board is
// hidden and the laboratory prompts the next ingredient. Every delayed call is linked to it.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/render/trail_renderer.h"
#include "engine/slicing/sprite_slicer.h"

namespace game {

class SlicerController : public engine::Behaviour {
public:
    struct MousePosition {
        engine::Vector3 m_WorldPosition;
        float m_Time = 0;
    };

    static constexpr int kTrailOrder = 100;
    static constexpr float kLeaveDelay = 1.2f;
    static constexpr float kLeaveStagger = 0.15f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kAboveVat = 1.5f;

    // The board of the loaded scene; none once it is destroyed.
    static SlicerController* Instance() { return instance_.Get(); }

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows the first picture whose name is part of the ingredient's name.
    void FindAndActiveIngrid(engine::GameObject* ingrid);

    bool endOfSlicing = true;

    const std::vector<MousePosition>& MousePositions() const { return _mousePositions; }

    engine::Ref<engine::Transform> _sliceItemsHolder;
    engine::Ref<engine::Transform> _board;
    engine::Ref<engine::Transform> _ingridHolder;
    engine::Ref<engine::Transform> _boiler;
    engine::Ref<engine::TrailRenderer> _trailRenderer;

private:
    void RecordAndSlice();
    void CollectPieces();
    void PiecesLeave();
    void EndOfSlicing();

    static inline engine::Ref<SlicerController> instance_;

    float m_MouseRecordInterval = 0.05f;
    int m_MaxMousePositions = 5;
    float m_MouseRecordTimer = 0;
    std::vector<MousePosition> _mousePositions;
    std::vector<engine::SpriteSliceResult> _slicedSpriteInfo;
    bool _moveItemsToBoiler = false;
};

}  // namespace game
