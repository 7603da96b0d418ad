#pragma once
// A small enemy of the pumpkin forest: it sleeps on a lane point, wakes and laughs, and boos at the
// heroine when she touches it awake.
//
// A first cut: it is put on points and taken back, wakes and sleeps again; the boo does nothing
// yet, and waking plays no animation or call.
#include "engine/data/reflect.h"
#include "game/minigames/field/enemy.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EndLessEnemyFieldController;
class PlompyController;
class PumpkinMineFieldController;

class SleepingPumpkin : public Enemy {
public:
    void Reflect(engine::FieldVisitor& f) override;

    void ResetEnemy() override;
    void SetEnemyToPointOnField(engine::Transform* pointToPut) override;
    void ActivateEnemy() override;
    void DeactivateEnemy() override;
    // The boo at the heroine who touched it awake.
    void ShoutAttack(PlompyController* plompy);

private:
    engine::Ref<PumpkinMineFieldController> _mineFieldController;
    engine::Ref<EndLessEnemyFieldController> _endlessController;
    engine::Ref<engine::ParticleSystem> _scaryCircle;
    engine::Ref<engine::ParticleSystem> _booParticle;
};

}  // namespace game
