#pragma once
// The sleeping-pumpkin forest, "PumpkinMineField": the heroine sneaks through a night forest on
// the endless field while the child searches the game's seven ingredients before the dial runs
// out; the game ends, won or lost, in the end-of-game window.
//
// A first cut: on its first frame the search is drawn, the field laid out, the heroine walks and
// the dial starts; every frame the taps on enemies and the wake rule run while she is on the field;
// the end stops her, the dial, the field and every collider before the window opens. The voiced
// briefing, the ambience and the pumpkins' own steps come with the endless field.
#include "game/minigames/finder/hidden_object_scene.h"

namespace game {

class PumpkinMineFieldController : public HiddenObjectScene {
public:
    static constexpr const char* kInactiveAnimation = "sleep";

    void Reflect(engine::FieldVisitor& f) override { HiddenObjectScene::Reflect(f); }
    void Awake() override;
    void Start() override;
    void Update() override;

    void EndThisGame() override;
    void EnemyTouchController() override { HiddenObjectScene::EnemyTouchController(); }
};

}  // namespace game
