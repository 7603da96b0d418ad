#pragma once
// The sleeping-pumpkin forest, "PumpkinMineField": the heroine sneaks through a night forest that
// scrolls past on the endless field while the child searches the game's seven ingredients before
// the dial runs out. A sleeping pumpkin lies on every lane point beside her path; every 7 s the
// one nearest ahead of her wakes and laughs, a tap puts it back to sleep, and one she touches
// awake boos at her. A wolf or an owl calls every 8 or 9 s; a voiced briefing opens the game,
// which ends, won or lost, in the end-of-game window.
#include "game/minigames/finder/hidden_object_scene.h"

namespace game {

class PumpkinMineFieldController : public HiddenObjectScene {
public:
    static constexpr const char* kInactiveAnimation = "sleep";

    void Reflect(engine::FieldVisitor& f) override { HiddenObjectScene::Reflect(f); }
    void Awake() override;
    // The briefing.
    void Start() override;
    void Update() override;

    void EndThisGame() override;
    void EnemyTouchController() override { HiddenObjectScene::EnemyTouchController(); }

private:
    void OpenBriefing();
    // The search starts 1.5 s into the walk, with the heroine's two lines about it.
    void SearchLines();
};

}  // namespace game
