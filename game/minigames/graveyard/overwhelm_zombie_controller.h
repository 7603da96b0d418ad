#pragma once
// The zombie graveyard, "OverwhelmZombie": the heroine sneaks through a graveyard that scrolls past
// on the endless field while the child searches the game's seven ingredients before the dial runs
// out. One zombie lies in each column; every 7 s the one nearest ahead of her rises and throws mud
// at the screen, which costs time, unless a tap drops its tombstone on it first. Skeletons cross
// the background, a wolf or an owl calls every 8 or 9 s; a voiced briefing opens the game, which
// ends, won or lost, in the end-of-game window.
#include "engine/data/reflect.h"
#include "game/minigames/finder/hidden_object_scene.h"

namespace game {

class BgSkeletonController;

class OverwhelmZombieController : public HiddenObjectScene {
public:
    static constexpr float kSkeletonsAfterWalk = 3;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    // The opening of the briefing.
    void Start() override;
    void Update() override;

    void EndThisGame() override;
    // A press on a zombie: its tombstone falls on it when it is risen; it rises when none is.
    void EnemyTouchController() override;
    // The nearest zombie not overwhelmed.
    Enemy* GetClosestEnemy() override;
    // The second part of the briefing, when the heroine enters the field: the first zombie rises.
    void EnterBriefing();

    float LastSkeletonGenerateTime() const { return _lastSkeletonGenerateTime; }

private:
    void OpenBriefing();

    engine::Ref<BgSkeletonController> _skeletonController;
    float _skeletonGenerateDeltaTime = 12;
    float _lastSkeletonGenerateTime = 0;
};

}  // namespace game
