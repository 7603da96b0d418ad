#pragma once
// The map, hub of the game. Each opening turns a pending order into Cooking or NeedIngridient by
// the stock of the moment, makes the destinations that fit the status pressable and pulses the one
// to go to next, and wires the four mini-game buttons to their scenes. The suggested mini-game,
// "MapController.LastPlayedGame", moves on after every won mini-game.
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes.h"
#include "game/data/status_game.h"

namespace game {

class MapController : public engine::Behaviour {
public:
    static constexpr const char* KEY = "MapController.LastPlayedGame";
    static constexpr QLM::Scenes kFirstMiniGame = QLM::Scenes::PumpkinMineField;
    static constexpr QLM::Scenes kLastMiniGame = QLM::Scenes::GhostsCollection;

    struct DataButton {
        QLM::Scenes Scene = QLM::Scenes::None;
        engine::Ref<engine::Button> Button;
        void Reflect(engine::FieldVisitor& f) {
            f("Scene", Scene);
            f("Button", Button);
        }
    };

    void Reflect(engine::FieldVisitor& f) override { f("Buttons", Buttons); }
    void Start() override;

    // Moves the suggestion to the next mini-game (after the last, the first) and saves at once.
    static void ChangePlayableGames();
    // The suggested mini-game; a stored value that is no mini-game is logged and read as the first.
    static QLM::Scenes LastPlayedGame();

    std::vector<DataButton> Buttons;

private:
    // The opening's steps, in order; each throws when the scene's button list is wrong.
    static StatusGame CheckStatus();
    void FillButtons();
    void SetActiveButtons(bool active);
    void ShowMiniGames(StatusGame status);
    void ShowByStatus(StatusGame status);
    engine::Button* ButtonOf(QLM::Scenes scene) const;

    std::map<QLM::Scenes, engine::Ref<engine::Button>> _dataButtons;
};

}  // namespace game
