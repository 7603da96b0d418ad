#pragma once
// The HUD of the game scenes: the money counter that rolls to every new balance with a coin sound,
// the pause menu with its sound switch, and the map/home button (from the map to the main menu,
// from anywhere else to the map). Closing a scene with the HUD writes the inventory to storage.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class UIController : public engine::Behaviour {
public:
    static constexpr const char* kCoinSound = "CoinDrop";
    static constexpr float kRollSeconds = 1;
    static constexpr float kIndicatorSeconds = 0.75f;
    static constexpr float kIndicatorHideShift = 1.75f;

    void Reflect(engine::FieldVisitor& f) override {
        f("moneyAmount", moneyAmount);
        f("pauseButton", pauseButton);
        f("mapButton", mapButton);
        f("playButton", playButton);
        f("soundButton", soundButton);
        f("menu", menu);
        f("_blockInput", _blockInput);
        f("soundEnable", soundEnable);
        f("soundDisable", soundDisable);
        f("moneyIndicator", moneyIndicator);
        f("_startMIPosition", _startMIPosition);
        f.Method("ShowMenu", &UIController::ShowMenu);
        f.Method("HideMenu", &UIController::HideMenu);
        f.Method("Sound", &UIController::Sound);
        f.Method("GoBack", &UIController::GoBack);
        f.Method("Show", &UIController::Show);
        f.Method("Hide", &UIController::Hide);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- the buttons' click actions ---
    void ShowMenu();
    void HideMenu();
    void Sound();
    void GoBack();

    // The handler of the money event: one coin sound and a 1 s roll from the number shown to
    // `count`. A text that is no number rolls from `count` itself.
    void MoneyUpdate(int count);
    void SetPause(bool isPause);
    bool CheckIsSound() const;
    // The money indicator slides to its shown place, or 1.75 to the left of it.
    void Show();
    void Hide();

    bool IsSoundOn() const { return _isSoundOn; }

    engine::Ref<engine::Text> moneyAmount;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> mapButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> _blockInput;
    engine::Ref<engine::Sprite> soundEnable;
    engine::Ref<engine::Sprite> soundDisable;
    engine::Ref<engine::GameObject> moneyIndicator;
    engine::Vector3 _startMIPosition;

private:
    void ShowMoney();
    void ShowSoundFace(bool on);

    engine::Ref<engine::Image> _soundIcon;
    bool _isSoundOn = true;
};

// Plays the scene's music while the scene is open.
class PlayBackgroundSound : public engine::Behaviour {
public:
    static constexpr float kVolume = 0.4f;

    void Reflect(engine::FieldVisitor& f) override { f("soundName", soundName); }
    void Start() override;
    void OnDisable() override;

    std::string soundName;
};

}  // namespace game
