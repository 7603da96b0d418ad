#pragma once
// The endless field of the two field finder games: parts scroll from right to left past the
// heroine, carrying lane points with enemies and ingredient objects for the child to find. It
// holds the pools (parts, enemies, ingredient objects), the parts on the field and the columns the
// heroine walks through.
//
// A first cut: the pools come from their holders and the start part carries one object of every
// searched and every decoy type; the move calls only set the flag (the field does not scroll), no
// part carries columns or enemies, and the briefing camera stays where it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "game/data/name.h"
#include "game/data/random_list.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BaseFinderController;
class Enemy;
class EnemyFieldPart;
class FieldPartColumn;
class HiddenObjectScene;

class EndLessEnemyFieldController : public engine::Behaviour {
public:
    static constexpr int _maxItemsPerPart = 8;

    void Reflect(engine::FieldVisitor& f) override;

    // --- set by the game when its scene is made ---
    void SetAreEnemiesBig(bool value) { _areEnemiesOnFieldBig = value; }
    void SetNecessarySwitchEnemiesToInactiveAnimation(bool value) { _necessarySetEnemiesToInactiveAnimation = value; }
    void SetInactiveAnimationName(const std::string& inactiveAnimationName) {
        _inactiveAnimationName = inactiveAnimationName;
    }

    // --- the game's calls ---
    // After the search frame has drawn its types: the pools and the parts on the field.
    void InitEndlessEnemyField();
    // Where the game puts the camera for its briefing.
    engine::Vector3 GetBriefingCameraTarget() const;
    void StartMovingWorld() { _worldCanMoving = true; }
    void StopMovingWorld() { _worldCanMoving = false; }
    // The search clock of the spreading of ingredients starts.
    void StartCountMovingTime();

    // --- what the game, the heroine and the ingredient objects read ---
    bool IsAnyEnemiesActivated() const;
    bool WorldCanMoving() const { return _worldCanMoving; }
    float StartSearchTime() const { return _startSearchTime; }
    // The columns of every part put on the field, left to right as they came; the heroine walks them.
    std::vector<engine::Ref<FieldPartColumn>>& ActiveColumns() { return _activeColumns; }
    const std::vector<engine::Ref<EnemyFieldPart>>& ActiveParts() const { return _activePartsOfMInefield; }
    std::vector<engine::Ref<Enemy>>& EnemiesPool() { return _enemiesPool; }
    engine::Transform* EnemiesPoolParent() const { return _enemiesPoolParent.Get(); }
    std::vector<engine::Ref<engine::GameObject>>& IngrediensPool() { return _ingredientsPool; }
    engine::Transform* IngredientsPoolParent() const { return _ingredientsPoolParent.Get(); }
    std::vector<engine::Ref<engine::GameObject>>& IngredientsOnField() { return _ingredientsOnField; }
    // Every enemy put on a point since the field started.
    std::vector<engine::Ref<Enemy>>& AllEnemiesOnField() { return _allEnemiesOnField; }
    engine::Transform* EnemyFieldEnterPoint() const { return _enemyFieldEnterPoint.Get(); }
    const std::vector<game::Name>& SimpleIngredients() const { return *_simpleIngredients; }
    RandomList<game::Name>& RandomIngredients() { return _randomIngredients; }
    // The width of the first pooled part.
    float PartWidth() const;

    // Appends the children of `parent`, in child order.
    static void InitializeListFromParentTransform(std::vector<engine::Ref<engine::GameObject>>& list,
                                                  engine::Transform* parent);
    static void InitializeListFromParentTransform(std::vector<engine::Ref<Enemy>>& list, engine::Transform* parent);

private:
    // One object of every searched and every decoy type, on the part.
    void SpreadEveryType(EnemyFieldPart* part);

    engine::Ref<HiddenObjectScene> _mainHiddenObjectController;
    engine::Ref<BaseFinderController> _findController;
    engine::Ref<engine::GameObject> _plompy;
    engine::Ref<engine::Transform> _ingredientsPoolParent;
    std::vector<engine::Ref<EnemyFieldPart>> _partsOfField;
    engine::Ref<EnemyFieldPart> _startPartOfField;
    std::vector<engine::Ref<engine::GameObject>> _backgroundParts;
    engine::Ref<engine::Transform> _enemiesPoolParent;
    engine::Ref<engine::Transform> _enemyFieldEnterPoint;
    std::vector<engine::Ref<Enemy>> _enemiesPool;
    std::vector<engine::Ref<engine::ParticleSystem>> _batParticles;
    float _worldMovingSpeed = 1;
    std::vector<engine::Ref<engine::Transform>> _obects;

    std::vector<engine::Ref<engine::GameObject>> _ingredientsPool;
    std::vector<engine::Ref<engine::GameObject>> _ingredientsOnField;
    std::vector<engine::Ref<FieldPartColumn>> _activeColumns;
    std::vector<engine::Ref<EnemyFieldPart>> _activePartsOfMInefield;
    std::vector<engine::Ref<Enemy>> _allEnemiesOnField;
    std::shared_ptr<std::vector<game::Name>> _simpleIngredients = std::make_shared<std::vector<game::Name>>();
    RandomList<game::Name> _randomIngredients{_simpleIngredients};
    bool _areEnemiesOnFieldBig = false;
    bool _necessarySetEnemiesToInactiveAnimation = false;
    std::string _inactiveAnimationName;
    bool _worldCanMoving = false;
    float _startSearchTime = 0;
};

}  // namespace game
