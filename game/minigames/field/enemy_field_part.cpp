#include "game/minigames/field/enemy_field_part.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/log.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/searched_ingredient.h"

namespace game {

void EnemyFieldPart::Reflect(engine::FieldVisitor& f) {
    f("_enemyFieldController", _enemyFieldController);
    f("_widestSpriteOfPart", _widestSpriteOfPart);
    f("_possibleIngredientPlaces", _possibleIngredientPlaces);
    f("_partColumns", _partColumns);
}

void EnemyFieldPart::DeactivateIngredientsOnPart() {
    while (!_ingredientsOnPart.empty()) {
        SearchedIngredient* first = _ingredientsOnPart.front().Get();
        if (!first) {
            _ingredientsOnPart.erase(_ingredientsOnPart.begin());
            continue;
        }
        first->ResetSearchedObect();  // takes itself out of the list
    }
}

void EnemyFieldPart::ActivateIngredientByName(game::Name itemName) {
    SearchedIngredient* ingredient = GetIngredientOfTypeFromPool(itemName);
    if (!ingredient) {
        Log::Msg("There is no free ingredient of this type in pool");
        return;
    }
    engine::Transform* place = GetRandomFreeIngredientPlace();
    if (!place) {
        Log::Msg("There is no free place for ingredient");
        return;
    }
    ingredient->SetIngredientToPlace(place->GetComponent<engine::SpriteRenderer>(), this);
}

SearchedIngredient* EnemyFieldPart::GetIngredientOfTypeFromPool(game::Name typeOfIngredient) const {
    EndLessEnemyFieldController* field = _enemyFieldController.Get();
    if (!field) return nullptr;
    const std::string type = engine::EnumName(typeOfIngredient);
    for (const engine::Ref<engine::GameObject>& ref : field->IngrediensPool()) {
        engine::GameObject* go = ref.Get();
        if (!go) continue;
        const std::string& name = go->Name();
        if (name.find(type) != std::string::npos && name.find(SearchedIngredient::kEmployed) == std::string::npos)
            if (auto* ingredient = go->GetComponent<SearchedIngredient>()) return ingredient;
    }
    return nullptr;
}

bool EnemyFieldPart::IsAnyFreeIngredientOfTypeInPool(game::Name typeOfIngredient) const {
    return GetIngredientOfTypeFromPool(typeOfIngredient) != nullptr;
}

std::vector<engine::Transform*> EnemyFieldPart::FreePlaces() const {
    std::vector<engine::Transform*> free;
    for (const engine::Ref<engine::Transform>& ref : _possibleIngredientPlaces)
        if (engine::Transform* place = ref.Get();
            place && place->GetGameObject()->Name().find(SearchedIngredient::kEmployed) == std::string::npos)
            free.push_back(place);
    return free;
}

engine::Transform* EnemyFieldPart::GetRandomFreeIngredientPlace() const {
    const std::vector<engine::Transform*> free = FreePlaces();
    if (free.empty()) return nullptr;
    return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

bool EnemyFieldPart::IsAnyFreeIngedientPlace() const { return !FreePlaces().empty(); }

}  // namespace game
