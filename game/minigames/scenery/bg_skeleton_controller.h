#pragma once
// Background skeletons: each crosses a five-point route without stopping, smaller on a route
// whose first point is named with "Walk".
#include "game/minigames/scenery/background_enemy_controller.h"

namespace game {

class BgSkeletonController : public BackgroundEnemyController {
public:
    static constexpr const char* kWalkRoute = "Walk";
    static constexpr float kWalkScale = 0.35f;
    static constexpr float kScale = 0.6f;

    void Reflect(engine::FieldVisitor& f) override { BackgroundEnemyController::Reflect(f); }
    void CreateRandomBgEnemy() override;
};

}  // namespace game
