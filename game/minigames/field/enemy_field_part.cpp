/*
 * Fills and empties one stretch of the field: enemies go on the lane points its columns hand out,
 * ingredient objects go on its places, and both come from pools held by the field controller.
 * Filling walks the columns from first to last, since a column's free lane depends on the lane
 * chosen before it. Free lanes and used objects or places are marked in object names, so the
 * lookups here go by name. Enemies are booked on the part's list here, while ingredient objects
 * take themselves off theirs. Run ResetPumpkinPoints between two fillings, because it cuts a
 * single mark from a point.
 */
#include "game/minigames/field/enemy_field_part.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/log.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/searched_ingredient.h"

namespace game {

namespace {
constexpr int kRandomIngredientsPerPart = 12;
// Four characters for "free". Derived from the column's constant, so the cut in ResetPumpkinPoints
// keeps matching what the column appends.
constexpr size_t kFreeMarkLength = std::char_traits<char>::length(FieldPartColumn::kFree);
}  // namespace

void EnemyFieldPart::Reflect(engine::FieldVisitor& f) {
    f("_enemyFieldController", _enemyFieldController);
    f("_widestSpriteOfPart", _widestSpriteOfPart);
    f("_possibleIngredientPlaces", _possibleIngredientPlaces);
    f("_partColumns", _partColumns);
}

// ---- enemies ----

void EnemyFieldPart::FillEnemyField(bool isFirstPart, int previousPartEmptyPoint, bool enemyIsBig,
                                    bool setToInactiveAnimation, const std::string& inactiveAnimation) {
    for (size_t i = 0; i < _partColumns.size(); ++i) {
        FieldPartColumn* column = _partColumns[i].Get();
        if (!column) continue;
        int previous = previousPartEmptyPoint;
        bool firstColumn = false;
        // The index read here was set a moment ago in this same loop: if column 0 chose lane 2,
        // column 1 receives 2 and may choose only lane 1 or 2. When the column before is missing,
        // previousPartEmptyPoint stays in force.
        if (i > 0) {
            if (const FieldPartColumn* before = _partColumns[i - 1].Get()) previous = before->FreePointIndex();
        } else if (isFirstPart) {
            previous = 0;
            firstColumn = true;
        }
        for (engine::Transform* point : column->GetColumnsEnemyPoinsts(previous, firstColumn, enemyIsBig))
            PutEnemy(point);
    }
    if (!setToInactiveAnimation) return;
    // Runs over the part's whole list, including enemies left there by an earlier call. The phase
    // is drawn for each enemy, so they don't move in step.
    for (const engine::Ref<Enemy>& ref : _enemyOnThisPart)
        if (engine::Animator* animator = ref ? ref->EnemyAnimator() : nullptr)
            animator->Play(inactiveAnimation, 0, engine::Random::Range(0.2f, 1.0f));
}

// Moves one random enemy from the pool to the point and books it twice, on this part for the later
// reset and on the field's list of all enemies. With an empty pool the point stays bare.
void EnemyFieldPart::PutEnemy(engine::Transform* point) {
    EndLessEnemyFieldController* field = _enemyFieldController.Get();
    if (!field) return;
    std::vector<engine::Ref<Enemy>>& pool = field->EnemiesPool();
    // Dropped before the draw, so the emptiness test counts usable enemies and the drawn one can
    // be called without a null check.
    std::erase_if(pool, [](const engine::Ref<Enemy>& e) { return !e; });
    if (pool.empty()) {
        engine::Debug::LogError("EnemyFieldPart: the enemy pool is empty; \"" + point->GetGameObject()->Name() +
                                "\" stays without an enemy");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    // Copied out, because the erase below destroys the pool's own entry. The index stays right
    // only while SetEnemyToPointOnField leaves the pool alone.
    engine::Ref<Enemy> enemy = pool[index];
    enemy->SetEnemyToPointOnField(point);
    pool.erase(pool.begin() + index);
    _enemyOnThisPart.push_back(enemy);
    field->AllEnemiesOnField().push_back(enemy);
}

void EnemyFieldPart::ResetPumpkinPoints() {
    for (const engine::Ref<FieldPartColumn>& column : _partColumns) {
        if (!column) continue;
        for (const engine::Ref<engine::Transform>& point : column->ColumnPoints()) {
            if (!point) continue;
            engine::GameObject* go = point->GetGameObject();
            // The mark is expected at the very end of the name: "point3free" has 10 characters,
            // keeps the first 6 and becomes "point3" again.
            if (go->Name().find(FieldPartColumn::kFree) != std::string::npos)
                go->SetName(go->Name().substr(0, go->Name().size() - kFreeMarkLength));
        }
    }
    for (const engine::Ref<Enemy>& enemy : _enemyOnThisPart)
        if (enemy) enemy->ResetEnemy();
    _enemyOnThisPart.clear();
}

// ---- ingredient objects ----

void EnemyFieldPart::DeactivateIngredientsOnPart() {
    // The front is fetched anew on each pass, because the reset shrinks this very list and an
    // iterator would go stale. The loop ends only because every pass removes an entry.
    while (!_ingredientsOnPart.empty()) {
        SearchedIngredient* first = _ingredientsOnPart.front().Get();
        if (!first) {
            _ingredientsOnPart.erase(_ingredientsOnPart.begin());
            continue;
        }
        first->ResetSearchedObect();  // takes itself out of the list
    }
}

// Both lookups only read, so leaving early for lack of an object or a place needs no undoing.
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

void EnemyFieldPart::ActivateIngredientsOnPart() {
    EndLessEnemyFieldController* field = _enemyFieldController.Get();
    if (!field) return;
    // A draw that finds no object or no place isn't repeated, so a part can end with fewer than
    // twelve: with 9 free places and enough objects, the last 3 draws put nothing.
    for (int i = 0; i < kRandomIngredientsPerPart; ++i) ActivateIngredientByName(field->RandomIngredients().Get());
}

// The enum name may stand anywhere in the object's name. The object found stays in the pool list,
// and one of the right name without a SearchedIngredient is passed over.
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

// Worked out from the names on every call, so a place is free again as soon as the mark is gone
// from its name.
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

// With sifting off the name list isn't looked at, and an empty list sifts nothing out. A null
// parent gives an empty result.
std::vector<engine::Transform*> EnemyFieldPart::ConvertChildrensOfTransformToList(
    const engine::Transform* parent, bool IsNecessaryToSift, const std::vector<std::string>& unacceptableNames) {
    std::vector<engine::Transform*> children;
    if (!parent) return children;
    for (engine::Transform* child : parent->Children())
        if (!IsNecessaryToSift || !IsObectNameContainsAnyItemOfList(child->GetGameObject()->Name(), unacceptableNames))
            children.push_back(child);
    return children;
}

bool EnemyFieldPart::IsObectNameContainsAnyItemOfList(const std::string& objectName,
                                                      const std::vector<std::string>& namesList) {
    return std::any_of(namesList.begin(), namesList.end(),
                       [&](const std::string& name) { return objectName.find(name) != std::string::npos; });
}

}  // namespace game
