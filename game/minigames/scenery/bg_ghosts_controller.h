#pragma once
// Background ghosts: on a three-point route a ghost laughs at the middle point, takes fright two
// seconds later and waits out its fright before flying on; a flying ghost crosses a five-point
// route of the same list without stopping.
#include "game/minigames/scenery/background_enemy_controller.h"

namespace game {

class BgGhostsController : public BackgroundEnemyController {
public:
    static constexpr const char* kFright = "ghost_fright";
    static constexpr float kFrightAfterLaugh = 2;

    void Reflect(engine::FieldVisitor& f) override;
    void CreateRandomBgEnemy() override;
    void CreateRandomFlyingGhost();
};

}  // namespace game
