#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

namespace game {

void SleepingPumpkin::Reflect(engine::FieldVisitor& f) {
    Enemy::Reflect(f);
    f("_mineFieldController", _mineFieldController);
    f("_endlessController", _endlessController);
    f("_scaryCircle", _scaryCircle);
    f("_booParticle", _booParticle);
}

void SleepingPumpkin::ResetEnemy() {
    _isActivated = false;
    EndLessEnemyFieldController* field = _endlessController.Get();
    if (!field) return;
    GetTransform()->SetParent(field->IngredientsPoolParent(), false);
    GetTransform()->SetLocalPosition({0, 0, 0});
    field->EnemiesPool().emplace_back(this);
}

void SleepingPumpkin::SetEnemyToPointOnField(engine::Transform* pointToPut) {
    if (engine::Collider2D* collider = _enemyCollider.Get()) collider->SetEnabled(true);
    GetTransform()->SetParent(pointToPut, false);
    GetTransform()->SetLocalPosition({engine::Random::Range(-_enemyDeviationX, _enemyDeviationX), 0, 0});
}

void SleepingPumpkin::ActivateEnemy() { _isActivated = true; }

void SleepingPumpkin::DeactivateEnemy() {
    KillPlaying(_attackTweens);
    _isActivated = false;
}

void SleepingPumpkin::ShoutAttack(PlompyController*) {}

}  // namespace game
