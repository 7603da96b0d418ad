#include "game/minigames/field/end_less_enemy_field_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/data_base.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/hidden_object_scene.h"
#include "game/minigames/finder/base_finder_controller.h"

namespace game {

void EndLessEnemyFieldController::Reflect(engine::FieldVisitor& f) {
    f("_mainHiddenObjectController", _mainHiddenObjectController);
    f("_findController", _findController);
    f("_plompy", _plompy);
    f("_ingredientsPoolParent", _ingredientsPoolParent);
    f("_partsOfField", _partsOfField);
    f("_startPartOfField", _startPartOfField);
    f("_backgroundParts", _backgroundParts);
    f("_enemiesPoolParent", _enemiesPoolParent);
    f("_enemyFieldEnterPoint", _enemyFieldEnterPoint);
    f("_enemiesPool", _enemiesPool);
    f("_batParticles", _batParticles);
    f("_worldMovingSpeed", _worldMovingSpeed);
    f("_obects", _obects);
}

void EndLessEnemyFieldController::InitEndlessEnemyField() {
    *_simpleIngredients = DataBase::GetInstance()->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    _randomIngredients = RandomList<game::Name>(_simpleIngredients);
    InitializeListFromParentTransform(_ingredientsPool, _ingredientsPoolParent.Get());
    EnemyFieldPart* start = _startPartOfField.Get();
    if (!start) return;
    std::erase(_partsOfField, _startPartOfField);
    _activePartsOfMInefield.push_back(_startPartOfField);
    SpreadEveryType(start);
}

void EndLessEnemyFieldController::SpreadEveryType(EnemyFieldPart* part) {
    BaseFinderController* finder = _findController.Get();
    if (!finder) return;
    // A fresh bag hands out each of its types once in its first pass.
    for (RandomList<game::Name>* bag : {&finder->RandSearchedTypes(), &finder->RandOtherTypes()})
        for (int i = 0, n = bag->Count(); i < n; ++i) part->ActivateIngredientByName(bag->Get());
}

engine::Vector3 EndLessEnemyFieldController::GetBriefingCameraTarget() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetTransform()->Position() : engine::Vector3{0, 0, -10};
}

void EndLessEnemyFieldController::StartCountMovingTime() { _startSearchTime = engine::Time::GetTime(); }

bool EndLessEnemyFieldController::IsAnyEnemiesActivated() const {
    return std::any_of(_allEnemiesOnField.begin(), _allEnemiesOnField.end(), [](const engine::Ref<Enemy>& e) {
        const Enemy* enemy = e.Get();
        return enemy && enemy->IsActivated();
    });
}

float EndLessEnemyFieldController::PartWidth() const {
    const EnemyFieldPart* first = _partsOfField.empty() ? nullptr : _partsOfField.front().Get();
    const engine::SpriteRenderer* widest = first ? first->WidestSpriteOfPart() : nullptr;
    return widest ? widest->GetBounds().Size().x : 0;
}

void EndLessEnemyFieldController::InitializeListFromParentTransform(std::vector<engine::Ref<engine::GameObject>>& list,
                                                                     engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->Children()) list.emplace_back(child->GetGameObject());
}

void EndLessEnemyFieldController::InitializeListFromParentTransform(std::vector<engine::Ref<Enemy>>& list,
                                                                     engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->Children()) list.emplace_back(child->GetComponent<Enemy>());
}

}  // namespace game
