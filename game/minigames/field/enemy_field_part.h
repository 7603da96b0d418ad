#pragma once
// One part of the endless field: its extent (the widest sprite), its ingredient places, the
// ingredient objects lying on it, its columns and the enemies on its points. Objects mark the
// places and themselves taken by the suffix "employed".
//
// A first cut: ingredient objects are put on the part and taken back; filling the columns with
// enemies comes with the endless field.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/name.h"

namespace engine {
class Transform;
}

namespace game {

class EndLessEnemyFieldController;
class Enemy;
class FieldPartColumn;
class SearchedIngredient;

class EnemyFieldPart : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;

    // Takes every ingredient object of the part back to the pool.
    void DeactivateIngredientsOnPart();
    // Puts one pooled object of the type on a free place of the part; a missing object or place
    // is noted and nothing is put.
    void ActivateIngredientByName(game::Name itemName);
    // The first pooled object of the type that is not taken; null when there is none.
    SearchedIngredient* GetIngredientOfTypeFromPool(game::Name typeOfIngredient) const;
    bool IsAnyFreeIngredientOfTypeInPool(game::Name typeOfIngredient) const;
    // A place drawn uniformly among those not taken; null when all are.
    engine::Transform* GetRandomFreeIngredientPlace() const;
    bool IsAnyFreeIngedientPlace() const;

    engine::SpriteRenderer* WidestSpriteOfPart() const { return _widestSpriteOfPart.Get(); }
    const std::vector<engine::Ref<FieldPartColumn>>& PartColumns() const { return _partColumns; }
    // Kept by the ingredient objects themselves.
    std::vector<engine::Ref<SearchedIngredient>>& IngredientsOnPart() { return _ingredientsOnPart; }
    std::vector<engine::Ref<Enemy>>& EnemyOnThisPart() { return _enemyOnThisPart; }

private:
    std::vector<engine::Transform*> FreePlaces() const;

    engine::Ref<EndLessEnemyFieldController> _enemyFieldController;
    engine::Ref<engine::SpriteRenderer> _widestSpriteOfPart;
    std::vector<engine::Ref<engine::Transform>> _possibleIngredientPlaces;
    std::vector<engine::Ref<SearchedIngredient>> _ingredientsOnPart;
    std::vector<engine::Ref<FieldPartColumn>> _partColumns;
    std::vector<engine::Ref<Enemy>> _enemyOnThisPart;
};

}  // namespace game
