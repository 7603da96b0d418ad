#pragma once
// Background snails: at the middle point of a three-point route a snail hides in its shell and
// comes out again before crawling on.
#include "game/minigames/scenery/background_enemy_controller.h"

namespace game {

class BgSnailsController : public BackgroundEnemyController {
public:
    static constexpr const char* kIntoShell = "Ulitka zalazit";
    static constexpr const char* kOutOfShell = "Ulitka vilazit";
    static constexpr float kInShell = 1.5f;

    void Reflect(engine::FieldVisitor& f) override { BackgroundEnemyController::Reflect(f); }
    void CreateRandomBgEnemy() override;
};

}  // namespace game
