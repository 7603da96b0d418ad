#pragma once
// The search of the two field finder games. It draws the seven common ingredients the child must
// find, shows their logos on a panel at the top of the screen, judges every tap on an ingredient
// object of the field, flies an accepted object into its logo, ticks a logo when its type is done,
// raises the all-found event that wins the game, and highlights one wanted object when the child
// has found nothing for a while. The field spreads its objects from the two shuffle bags it hands
// out: the types still unfound and the decoys.
//
// A field object is of a searched type when its name contains the type's member name.
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/data/multicast_event.h"
#include "game/data/name.h"
#include "game/data/random_list.h"
#include "game/minigames/finder/base_scene_controller.h"

namespace engine {
class Collider2D;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class EndLessEnemyFieldController;

class BaseFinderController : public BaseSceneController {
public:
    static constexpr int kSearchedTypes = 7;

    enum class FinderStates { STATE_TOUCH_ON_FIND_OBJECT = 0, NONE = 1 };
    using OnStateChanged = engine::Action<FinderStates>;

    // One searched type.
    class FindItemObject {
    public:
        FindItemObject(int targetValue, int currentFinding, game::Name itemType, engine::Transform* target,
                       engine::Text* textcount);

        void incrementTargetCount() { ++targetFindingCount; }
        void decrementTargetCount() { --targetFindingCount; }
        void incrementCurrentCount() { ++currentFindingCount; }
        void decrementCurrentCount() { --currentFindingCount; }
        // The wanted count into the logo's text, when it has one.
        void UpdateObjectsCount();

        std::vector<engine::Ref<engine::GameObject>> AllItemObjects;
        std::vector<engine::Ref<engine::GameObject>> ItemObjectsOnSceene;
        bool ItemIsFound = false;
        // Still wanted, and on their way to the logo.
        int targetFindingCount = 1;
        int currentFindingCount = 0;
        game::Name typeOfItem = game::Name::None;
        engine::Ref<engine::Transform> itemLogoTarget;
        engine::Ref<engine::Text> TextCount;
        std::string itemTypeName;
    };
    using FindItemObjects = std::vector<std::shared_ptr<FindItemObject>>;

    void Reflect(engine::FieldVisitor& f) override;
    // Replaces the base's tracking step.
    void Update() override;

    // --- a game's set-up ---
    // On the game's first frame: the common types, the draw, the bags.
    void InitFindController();
    void GetFindingTypes();

    // --- the search ---
    void StartSearching();
    void StopSearching() { _canFindItems = false; }
    void StartCountLastFoundTime();
    engine::Tween ShowSearchedTypes();
    engine::Tween HideSearchedTypes();

    // Judges one tap: a zero-length call for an accepted object, none after a rejection.
    virtual engine::Tween TouchedIngredientontroller(engine::Collider2D* touchedCollider, FindItemObjects& findItems,
                                                     bool canvasToParent);
    // Flies the accepted object into its logo; completes once it has been booked there.
    virtual engine::Tween FindingItemObject(float itemMovingspeed);
    void OnObjectTaken(const std::shared_ptr<FindItemObject>& findItem, engine::GameObject* object,
                       const engine::Vector3& startPosition = {});

    // --- queries ---
    static bool IsAllObjectsFound(const FindItemObjects& findItems);
    static bool IsObjectOfSomeFindType(const std::string& objectName, const FindItemObjects& findItems);
    static FindItemObject* GetFindTypeByEnum(const std::string& objectName, const FindItemObjects& findItems);
    static bool AvaliableWasntFindItem(const FindItemObjects& findItems);
    // The hint's target: the first object, by the entries' order, of a type not yet found that
    // lies inside the screen's horizontal range.
    static engine::GameObject* FindHelpObject(const FindItemObjects& findItems,
                                              const std::vector<engine::Ref<engine::GameObject>>& objects);
    static void StartShowingHelp(engine::GameObject* object);
    bool IsAnyNotFoundType() const { return AvaliableWasntFindItem(_ingredientsToFind); }
    // The types not yet found, in order; empty when all are.
    std::vector<game::Name> GetNotFoundSearchedType() const;

    FinderStates State() const { return _state; }
    // Raises OnStateChangedEvent, also when the value does not change.
    void SetState(FinderStates state);
    RandomList<game::Name>& RandSearchedTypes() { return _randSearchedTypes; }
    RandomList<game::Name>& RandOtherTypes() { return _randOtherTypes; }
    engine::RectTransform* AllIngredientsLogo() const { return _allIngredientsLogo.Get(); }
    const FindItemObjects& IngredientsToFind() const { return _ingredientsToFind; }
    bool CanFindItems() const { return _canFindItems; }
    float LastFoundTime() const { return _lastFoundTime; }

    MulticastEvent<FinderStates> OnStateChangedEvent;
    MulticastEvent<> OnAllElementsFoundEvent;

private:
    void OnFinderStateChanged(FinderStates state);
    void CheckAllFound();
    void RejectTap(engine::GameObject* object);
    engine::Tween MoveLogoPanel(const engine::Vector2& to);

    engine::Ref<EndLessEnemyFieldController> _fieldController;
    engine::Ref<engine::RectTransform> _allIngredientsLogo;
    float _foundmovingspeed = 12;
    float _punchDuration = 0.5f;
    float _timeWithoutFound = 5;

    float _lastFoundTime = 0;  // 0: the hint clock has not started
    bool _canFindItems = false;
    engine::Ref<engine::Collider2D> _touchCollider;
    FindItemObjects _ingredientsToFind;
    std::vector<game::Name> _simpleIngredients;
    std::shared_ptr<FindItemObject> _currentTypeFindingObject;
    engine::Ref<engine::GameObject> _currentFindingObject;
    RandomList<game::Name> _randSearchedTypes{std::vector<game::Name>{}};
    RandomList<game::Name> _randOtherTypes{std::vector<game::Name>{}};
    FinderStates _state = FinderStates::NONE;
    // The set is won once, however many flights end after its last booking.
    bool _allFoundRaised = false;
};

}  // namespace game
