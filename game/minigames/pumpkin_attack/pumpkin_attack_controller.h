#pragma once
// The pumpkin attack, "PumpkinAttack": angry pumpkins jump along three lanes from the right
// towards a basket of potions; each that reaches it steals a potion and jumps back with it. A tap
// right of the basket makes the heroine shoot a magic spark there. The game is won when the attack
// time, which the score bar shows as a timer, runs out, and lost at once when the basket is empty;
// either end opens the end-of-game window. Ghosts and snails pass in the background; a voiced
// briefing, the pumpkins showing themselves off to the right, opens the game.
//
// The scene's singleton: the pumpkins and the heroine reach it through Instance. Every step it
// delays, and the heroine's, is on its stack and dies with the scene.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/random_list.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class AngryPumpkin;
class BgGhostsController;
class BgSnailsController;
class Wembi;

using AttackWay = std::vector<engine::Ref<engine::Transform>>;

class PumpkinAttackController : public engine::Behaviour {
public:
    static constexpr const char* kEmployed = "employed";
    static constexpr const char* kNoTimeOfAttack = "You must set _timeOfAttack";

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    // The briefing's opening.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The controller of the running scene; null when none runs.
    static PumpkinAttackController* Instance() { return _instance.Get(); }

    // --- the lanes ---
    // Sends a pumpkin drawn from the pool along the lane.
    void ActivatePumpkin(const AttackWay& attackWay);
    void StartPumpkinAttack();
    // The three lanes far, middle, near; on a narrow screen each loses its point 1.
    void SetAttackWays();
    // Width over height below 1.45: rounded to one decimal place, at most 1.4.
    static bool IsNarrowScreen(float aspect);

    // --- the basket and the ends ---
    // Takes a potion out of the basket (its sprite, for the thief's jaws); the last one loses the game.
    engine::Sprite* GetPotionFromBasket();
    // The timer's end: the win.
    void MaxPointsReachedHandler();
    void PlayRandomAttackSound();
    // A rotation shake of a basket about z (0.2 s, vibrato 5, randomness 90); a shake still
    // running is completed first, as two that overlap would leave the basket tilted.
    static void ShakeBasket(engine::Transform* basket, float strength);

    // --- the briefing and the taps ---
    engine::Vector3 GetBriefingCameraTarget() const;
    engine::Vector3 GetPlayCameraPosition() const;
    void ActivateFirstPumpkins();
    void SceneBriefing();
    // A press right of the potion basket shoots there.
    void TouchController();
    // A developer command: one background snail.
    void CreateScariedGhost();

    // --- what the pumpkins and the heroine read ---
    engine::Transform* AngryPumpkinsPoolParent() const { return _angryPumpkinsPoolParent.Get(); }
    std::vector<engine::Ref<AngryPumpkin>>& AngryPumpkinsPool() { return _angryPumpkinsPool; }
    const std::vector<engine::Ref<AngryPumpkin>>& AllPumpkins() const { return _allPumpkins; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& PotionsInBasket() const { return _potionsInBasket; }
    bool GameIsEnd() const { return _gameIsEnd; }
    bool AttackIsStarted() const { return _attackIsStarted; }
    std::vector<engine::Ref<engine::GameObject>>& SimpleIngredientsPool() { return _simpleIngredientsPool; }
    engine::Transform* SimpleIngredientsParent() const { return _simpleIngredientsParent.Get(); }
    engine::Transform* FoundObjectTarget() const { return _foundObjectsTarget.Get(); }
    engine::Transform* BasketWithPotions() const { return _basketWithPotions.Get(); }
    engine::Transform* BasketWithIngredients() const { return _basketWithIngredients.Get(); }
    float TimeOfAttack() const { return _timeOfAttack; }
    std::vector<engine::Tween>& DestroyableTweens() { return _destroyableTweens; }
    const std::vector<AttackWay>& AllWays() const { return _allWays; }
    float GhostGenerateDeltaTime() const { return _ghostGenerateDeltaTime; }
    float LastGhostGenerateTime() const { return _lastGhostGenerateTime; }
    float LastSnailGenerateTime() const { return _lastSnailGenerateTime; }

private:
    // Dies with the scene.
    void Keep(engine::Tween tween);
    void SetMouth(bool talking);
    void FlyToPlayPlace();
    void ShowBar();
    void StartTimerAndLanes();
    void GenerateBackgroundCreatures();
    // The bar away, the window shown, every pumpkin frozen.
    void EndGame(bool won);

    // serialized
    AttackWay _farAttackWay;
    AttackWay _middleAttackWay;
    AttackWay _nearAttackWay;
    engine::Ref<engine::Transform> _angryPumpkinsPoolParent;
    std::vector<engine::Ref<AngryPumpkin>> _angryPumpkinsPool;
    std::vector<engine::Ref<AngryPumpkin>> _allPumpkins;
    engine::Ref<Wembi> _wembiCharachter;
    std::vector<engine::Ref<engine::SpriteRenderer>> _potionsInBasket;
    engine::Ref<engine::Transform> _simpleIngredientsParent;
    engine::Ref<engine::Transform> _foundObjectsTarget;
    engine::Ref<engine::Transform> _basketWithPotions;
    engine::Ref<engine::Transform> _basketWithIngredients;
    std::vector<engine::Ref<engine::Transform>> _briefingPumpkinsPoints;
    engine::Ref<engine::SpriteRenderer> _rightestObjectInScene;
    float _timeOfAttack = 0;
    float _ghostGenerateDeltaTime = 0;
    float _snailsGenerateDeltaTime = 0;
    engine::Ref<BgGhostsController> _bgGhostsController;
    engine::Ref<BgSnailsController> _bgSnailsController;

    // run-time state
    std::vector<AttackWay> _allWays;
    std::vector<engine::Ref<engine::GameObject>> _simpleIngredientsPool;
    std::vector<engine::Tween> _destroyableTweens;
    static inline engine::Ref<PumpkinAttackController> _instance;
    bool _gameIsEnd = false;
    bool _attackIsStarted = false;
    float _lastGhostGenerateTime = 0;
    float _lastSnailGenerateTime = 0;
    std::vector<std::string> _attackSounds{"tikva 5", "tikva 7", "tikva 8", "tikva 9"};
    RandomList<std::string> _randomAttackSounds{std::vector<std::string>{}};
};

}  // namespace game
