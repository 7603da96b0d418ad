#pragma once
// The window every mini-game ends in. A win grants the reward the mini-games exist for (one main
// ingredient, most often the one the current order lacks, and one of every common ingredient),
// counts the win and moves the map's suggestion to the next mini-game, then offers the way back to
// the map once the well-done line has been said; a loss offers a restart of the game and, after
// 2 s, the way back to the map. Made from "Game/Prefabs/PopUpCanvas" on first use; it lives in the
// scene it was made in.
//
// The reward is written to storage the moment it is granted, and a window already shown ignores a
// second show, so a game grants once.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/tween/sequence.h"
#include "game/data/name.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class PopUpList : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Game/Prefabs/PopUpCanvas";
    static constexpr const char* kObjectName = "PopUpMenu";

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;
    void OnDestroy() override;

    // --- the singleton ---
    // The live window; made from the template when there is none (null when the template is missing).
    static PopUpList* Instance();
    static bool IsExist();

    // Ready at the game's start, not shown: its canvas on the main camera, the buttons wired.
    void ActivatePopUpWindow();
    // The end of a game; a second call while shown is ignored.
    void ShowPopUpWindow(bool winTheGame);
    void DeactivatePopUpWindow();
    // Developer action: scales the panel away.
    void HidePopUpWindow();
    // The main ingredient of the current order's recipe; None when the order's potion has none.
    static game::Name ReturnRevard();
    bool IsShown() const { return _isShown; }

    // The buttons' actions.
    void OnSuccessfullTransition();
    void OnFailedSceneTransition();
    void OnRestartReward();

private:
    // The reward of a win, granted and saved.
    game::Name GrantReward();
    void ShowWin(game::Name reward);
    void ShowLoss();
    void PlayShowSequence(bool winTheGame);
    void SayWellDone();

    engine::Ref<engine::Transform> _popUpWindow;
    engine::Ref<engine::Image> _faderBG;
    engine::Ref<engine::Button> _loseMapButton;
    engine::Ref<engine::Button> _winMapButton;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Image> _rewardIngredient;
    engine::Ref<engine::ParticleSystem> _batCloud;
    engine::Ref<engine::ParticleSystem> _confetti;
    engine::Ref<engine::Transform> _winShiningCircle;
    engine::Ref<engine::Transform> _loseShiningCircle;
    engine::Ref<engine::GameObject> _tryAgainText;
    engine::Ref<engine::GameObject> _wellDoneText;
    float _showTime = 0.5f;

    static inline engine::Ref<PopUpList> _instance;

    bool _isShown = false;
    bool _canCircleRotate = false;
    engine::Sequence showPopUpWindow;
};

}  // namespace game
