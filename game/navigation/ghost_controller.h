#pragma once
// The ghost that peeks into the stall from one of three places and shakes when tapped.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"

namespace game {

class GhostController : public engine::Behaviour {
public:
    struct Place {
        engine::Vector3 hide;
        engine::Vector3 peek;
        float scale;
        engine::Vector3 angles;
    };
    static constexpr float kMoveSeconds = 3;
    static constexpr float kBackAfter = 4;

    void Reflect(engine::FieldVisitor& f) override {
        f.Method("ShowGhost1", &GhostController::ShowGhost1);
        f.Method("ShowGhost2", &GhostController::ShowGhost2);
        f.Method("ShowGhost3", &GhostController::ShowGhost3);
        f.Method("ScaleGhost", static_cast<void (GhostController::*)()>(&GhostController::StartScaleGhost));
    }
    void OnMouseDown() override;

    void ShowGhost1();
    void ShowGhost2();
    void ShowGhost3();
    // The tap's scale shake alone.
    engine::Tween ScaleGhost();
    void StartScaleGhost() { ScaleGhost(); }

    bool isClick = false;
    engine::Tween delayCallMoveBack;
    engine::Vector3 startPosition;

private:
    void Show(const Place& place);
};

}  // namespace game
