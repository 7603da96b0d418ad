#pragma once
// One part of the endless field: its extent (the widest sprite), its ingredient places, the
// ingredient objects lying on it, its columns of lane points and the enemies on those points.
// Objects mark the places and themselves taken by the suffix "employed".
#include <string>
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

    // --- enemies ---
    // Chooses every column's free point, each within one lane of the one before it (the first
    // column of a first part anywhere allowed, else next to `previousPartEmptyPoint`), and puts
    // enemies from the field's pool on the other points; with `setToInactiveAnimation` they start
    // in that state at a random phase.
    void FillEnemyField(bool isFirstPart, int previousPartEmptyPoint, bool enemyIsBig, bool setToInactiveAnimation,
                        const std::string& inactiveAnimation);
    // The free marks off the points' names, the enemies back in the pool.
    void ResetPumpkinPoints();

    // --- ingredient objects ---
    // Takes every ingredient object of the part back to the pool.
    void DeactivateIngredientsOnPart();
    // Puts one pooled object of the type on a free place of the part; a missing object or place
    // is noted and nothing is put.
    void ActivateIngredientByName(game::Name itemName);
    // Twelve objects of common types drawn from the field's bag.
    void ActivateIngredientsOnPart();
    // The first pooled object of the type that is not taken; null when there is none.
    SearchedIngredient* GetIngredientOfTypeFromPool(game::Name typeOfIngredient) const;
    bool IsAnyFreeIngredientOfTypeInPool(game::Name typeOfIngredient) const;
    // A place drawn uniformly among those not taken; null when all are.
    engine::Transform* GetRandomFreeIngredientPlace() const;
    bool IsAnyFreeIngedientPlace() const;

    // The children of `parent` in child order; with sifting, those whose name holds any of the
    // unacceptable names are left out.
    static std::vector<engine::Transform*> ConvertChildrensOfTransformToList(
        const engine::Transform* parent, bool IsNecessaryToSift, const std::vector<std::string>& unacceptableNames);
    static bool IsObectNameContainsAnyItemOfList(const std::string& objectName,
                                                 const std::vector<std::string>& namesList);

    engine::SpriteRenderer* WidestSpriteOfPart() const { return _widestSpriteOfPart.Get(); }
    const std::vector<engine::Ref<FieldPartColumn>>& PartColumns() const { return _partColumns; }
    // Kept by the ingredient objects themselves.
    std::vector<engine::Ref<SearchedIngredient>>& IngredientsOnPart() { return _ingredientsOnPart; }
    std::vector<engine::Ref<Enemy>>& EnemyOnThisPart() { return _enemyOnThisPart; }

private:
    std::vector<engine::Transform*> FreePlaces() const;
    void PutEnemy(engine::Transform* point);

    engine::Ref<EndLessEnemyFieldController> _enemyFieldController;
    engine::Ref<engine::SpriteRenderer> _widestSpriteOfPart;
    std::vector<engine::Ref<engine::Transform>> _possibleIngredientPlaces;
    std::vector<engine::Ref<SearchedIngredient>> _ingredientsOnPart;
    std::vector<engine::Ref<FieldPartColumn>> _partColumns;
    std::vector<engine::Ref<Enemy>> _enemyOnThisPart;
};

}  // namespace game
