#pragma once
// The base of the scene controllers of the two field finder games: the shared references and
// tuning values, the ends of a game (every searched type found, or the dial ran out), the default
// end that pulls the camera back and opens the end-of-game window, the rule that wakes the enemy
// nearest ahead of the heroine after 7 s of quiet, the default answer to taps on enemies, and the
// search-time penalty. Every tween the game starts dies with the scene.
#include <functional>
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
    // The enemy nearest to a point 7 units ahead of the heroine, among those standing on the field;
    // ties keep the earlier one.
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

    // --- shared steps of the two games ---
    // The first frame: the search drawn, the field laid out, the camera where the briefing starts,
    // the heroine talking; `opening` 0.5 s later.
    void BeginBriefing(std::function<void()> opening);
    // A voice line; the seconds it has left.
    static float Say(const char* line);
    // The heroine's talking mouth (her animator's layer 1).
    void SetMouth(bool talking);
    // The camera to 4.3 right of the heroine over the seconds of a voice line, linear.
    engine::Tween MoveCameraToHeroine(float seconds);
    // Her mouth still, she walks and the field scrolls.
    void StartWalk();
    // The logo panel down, the search clock of the field on, the dial in and counting.
    void StartSearch();
    // Unless the game is won or the heroine is outside the field or down: taps on enemies, then
    // the wake rule.
    void UpdateEnemies();
    // A wolf or an owl every 8 or 9 s, the first on the first frame; false after a win, when the
    // frame's work ends.
    bool UpdateScaryAmbience();
    // On a press on an "Enemy" collider: the tap sound, then the enemy `enemyOf` finds for it is
    // calmed when awake, or woken when none is awake.
    void AnswerEnemyTap(const char* sound, const std::function<Enemy*(engine::Collider2D*)>& enemyOf);
    // The nearest of the accepted enemies standing on the field.
    Enemy* ClosestEnemy(const std::function<bool(const Enemy*)>& accept);
    // The end: the heroine idle, her walk and any knock-down over; the dial stopped and parked;
    // every collider off; every awake enemy on the field calmed, each once.
    void StopHeroine();
    void StopDial();
    static void SwitchOffColliders();
    void CalmAwakeEnemies();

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
