#pragma once
// The base of the scene controllers of the two field finder games: the shared references and
// tuning values, the ends of a game (every searched type found, or the dial ran out), the default
// end that pulls the camera back and opens the end-of-game window, the rule that wakes the enemy
// nearest ahead of the heroine after 7 s of quiet, the default answer to taps on enemies, and the
// search-time penalty. Every tween the game starts dies with the scene.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider2D;
}

namespace game {

class BaseFinderController;
class EndLessEnemyFieldController;
class Enemy;
class PlompyController;

class HiddenObjectScene : public engine::Behaviour {
public:
    static constexpr float _enemyActivatedDelta = 7;

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    // --- the ends of a game ---
    void AllElementsFoundHandler();
    void TimeIsOverHandler();
    // The camera pulls back and the window opens, once per game.
    virtual void EndThisGame();

    // --- enemies ---
    // On a press on an awake enemy it sleeps again; on a sleeping one it wakes, unless another is awake.
    virtual void EnemyTouchController();
    // The enemy nearest to a point 7 units ahead of the heroine; ties keep the earlier one.
    virtual Enemy* GetClosestEnemy();
    // After 7 s with no enemy awake, the closest one wakes.
    void EnemyAwakeController();
    void TakeOffGameTime() { _searchDuration -= _timeToTakeOffByEnemyAttack; }
    void UpdateLastEnemyActivatedTime();
    void StartCountEnemyActivatingTime() { UpdateLastEnemyActivatedTime(); }

    PlompyController* PlompyCharacter() const;
    float LastEnemyActivatedTime() const { return _lastEnemyActivatedTime; }
    void SetLastEnemyActivatedTime(float value) { _lastEnemyActivatedTime = value; }
    int SearchDuration() const { return _searchDuration; }
    int TimeToTakeOffByEnemyAttack() const { return _timeToTakeOffByEnemyAttack; }
    bool TimeIsOver() const { return _timeIsOver; }
    bool WinThisGame() const { return _winThisGame; }

protected:
    // What every field finder game does when its scene is made: the end window ready, the dial
    // parked full, the two ends and the heroine's field entry wired.
    void WireFieldGame();
    // Dies with the scene.
    void Keep(engine::Tween tween);

    engine::Ref<PlompyController> _plompyCharacter;
    engine::Ref<EndLessEnemyFieldController> _fieldController;
    engine::Ref<BaseFinderController> _findController;
    int _searchDuration = 60;
    int _timeToTakeOffByEnemyAttack = 5;

    float _lastEnemyActivatedTime = 0;
    engine::Ref<engine::Collider2D> _touchedCollider;
    std::vector<engine::Tween> _destroyableTweens;
    float _lastRandomScaryEffectTime = 0;
    float _randomScaryEffectDelta = 0;
    bool _timeIsOver = false;
    bool _winThisGame = false;
};

}  // namespace game
