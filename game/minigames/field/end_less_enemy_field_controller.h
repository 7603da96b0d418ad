#pragma once
// The endless field of the two field finder games. It scrolls from right to left past the heroine:
// three parts lie on it at any time; when the leftmost has scrolled past the left edge of the
// screen it goes back to the pool and a part drawn at random is put on the right end of the row,
// its columns given a path of free points and enemies on the other points, and eight ingredient
// objects spread so that the searched ones reach the parts the heroine will still pass. A
// background strip scrolls behind at its own fixed speed, and bats fly two seconds after each
// part change.
//
// Bad scene data is a logged error, never a crash: with no part to draw, no enemy in the pool or
// a sneak clip of length 0 the step concerned is left out.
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
    // A part is recycled once its right edge is this far left of the screen's left edge.
    static constexpr float kPartMargin = 0.15f;
    // The strip's pieces wrap this far left of the screen, at this fixed speed.
    static constexpr float kBackgroundMargin = 1.0f;
    static constexpr float kBackgroundSpeed = 0.8f;
    static constexpr float kBatsDelay = 2.0f;
    // Above this many seconds left the searched objects are shared among the parts still to come.
    static constexpr float kSpreadAboveSeconds = 40;

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;

    // --- set by the game when its scene is made ---
    void SetAreEnemiesBig(bool value) { _areEnemiesOnFieldBig = value; }
    void SetNecessarySwitchEnemiesToInactiveAnimation(bool value) { _necessarySetEnemiesToInactiveAnimation = value; }
    void SetInactiveAnimationName(const std::string& inactiveAnimationName) {
        _inactiveAnimationName = inactiveAnimationName;
    }

    // --- the game's calls, in this order ---
    // After the search frame has drawn its types: the start part and two parts filled behind it.
    void InitEndlessEnemyField();
    // Where the camera stands for the briefing: its right screen edge on the second part's right edge.
    engine::Vector3 GetBriefingCameraTarget() const;
    // Also the heroine's sneak clip events: the field pauses within each sneaking step.
    void StartMovingWorld() { _worldCanMoving = true; }
    void StopMovingWorld() { _worldCanMoving = false; }
    // The search clock of the spreading of ingredients starts.
    void StartCountMovingTime();

    // --- what the game, the heroine and the ingredient objects read ---
    bool IsAnyEnemiesActivated() const;
    // Whether the enemy stands on a point of a part now on the field (pooled enemies are inert).
    bool IsEnemyOnActivePart(const Enemy* enemy) const;
    bool WorldCanMoving() const { return _worldCanMoving; }
    float StartSearchTime() const { return _startSearchTime; }
    // The columns of every part put on the field, left to right as they came; the heroine walks them.
    std::vector<engine::Ref<FieldPartColumn>>& ActiveColumns() { return _activeColumns; }
    const std::vector<engine::Ref<EnemyFieldPart>>& ActiveParts() const { return _activePartsOfMInefield; }
    const std::vector<engine::Ref<EnemyFieldPart>>& PartsPool() const { return _partsOfField; }
    std::vector<engine::Ref<Enemy>>& EnemiesPool() { return _enemiesPool; }
    engine::Transform* EnemiesPoolParent() const { return _enemiesPoolParent.Get(); }
    std::vector<engine::Ref<engine::GameObject>>& IngrediensPool() { return _ingredientsPool; }
    engine::Transform* IngredientsPoolParent() const { return _ingredientsPoolParent.Get(); }
    std::vector<engine::Ref<engine::GameObject>>& IngredientsOnField() { return _ingredientsOnField; }
    // Every enemy put on a point since the field started; a pooled one stays in it.
    std::vector<engine::Ref<Enemy>>& AllEnemiesOnField() { return _allEnemiesOnField; }
    engine::Transform* EnemyFieldEnterPoint() const { return _enemyFieldEnterPoint.Get(); }
    const std::vector<game::Name>& SimpleIngredients() const { return *_simpleIngredients; }
    RandomList<game::Name>& RandomIngredients() { return _randomIngredients; }
    // The width of the first pooled part.
    float PartWidth() const;
    float WorldMovingSpeed() const { return _worldMovingSpeed; }

    // --- the steps, public for their tests ---
    // Spreads searched objects and decoys over a new part (eight in all).
    void SpawnIngredientOnPart(EnemyFieldPart* currentFieldPart, bool firstPart);
    // How many searched objects a new part carries, from the search time left (scaled time).
    int SearchedObjectsForNewPart(bool firstPart) const;
    // The search time left less the field's stops within the sneaking steps to come.
    static float CorrectedSearchLeft(float searchLeft, float sneakClip, float sneakStill);
    // The unfound types a part carries: a share of them while more than 40 s are left for two parts
    // or more, else all.
    static int SearchedShare(int unfound, float searchLeft, float sneakClip, float sneakStill, float speed,
                             float partWidth);
    void TurnOnBats();

    // Appends the children of `parent`, in child order.
    static void InitializeListFromParentTransform(std::vector<engine::Ref<engine::GameObject>>& list,
                                                  engine::Transform* parent);
    static void InitializeListFromParentTransform(std::vector<engine::Ref<Enemy>>& list, engine::Transform* parent);
    // --- the row helpers (the ghost hunt's scroller shares them) ---
    // The first element, in list order, at the largest world x.
    static EnemyFieldPart* GetRightestObjectFromList(const std::vector<engine::Ref<EnemyFieldPart>>& objectsList);
    static engine::GameObject* GetRightestObjectFromList(const std::vector<engine::Ref<engine::GameObject>>& objectsList);
    // `next` edge to edge right of `left`, at its height and depth.
    static void PlaceAgainst(engine::Transform* next, float next_width, const engine::Transform* left,
                             float left_width);
    // The width of the object's own sprite bounds; 0 without a sprite.
    static float SpriteWidth(const engine::GameObject* piece);
    // One frame of a background strip: a piece whose right edge is beyond `margin` left of the
    // screen goes against the rightmost piece, then every piece moves left at `speed`.
    static void ScrollStrip(const std::vector<engine::Ref<engine::GameObject>>& pieces, float speed, float margin);
    // Authoring: every transform of the list grows by 1.2.
    void ResizeIngredient();

private:
    void EnemyFieldPartsUpdate();
    void UpdateBackground();
    void RecyclePart(EnemyFieldPart* part);
    // A part drawn from those of the pool that are not in `previousParts`, taken out of the pool.
    EnemyFieldPart* GetRandomEnemyFieldPart(const std::vector<engine::Ref<EnemyFieldPart>>& previousParts);
    // Draws a part, puts it on the field against `left` and fills it.
    EnemyFieldPart* AddPartAfter(EnemyFieldPart* left, bool firstPart);
    static float Width(const EnemyFieldPart* part);
    static float RightEdge(const EnemyFieldPart* part);
    static int LastFreeIndex(const EnemyFieldPart* part);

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
    RandomList<engine::Ref<EnemyFieldPart>> _randMineFieldParts{std::vector<engine::Ref<EnemyFieldPart>>{}};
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
