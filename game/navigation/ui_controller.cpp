/*
 * Connects the on-screen controls to the shared services for pause, sound, scenes and money.
 * Opening or closing the menu also sets the global pause, so the two change together. The money
 * label is written in two ways: ShowMoney puts the stored amount there at once, while MoneyUpdate,
 * called through OnChangeMoney, rolls it to the new amount. A small separate component starts and
 * stops a scene's music.
 */
#include "game/navigation/ui_controller.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "audio/audio_controller.h"
#include "audio/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/pause_manager.h"
#include "game/data/data_base.h"

namespace game {

using engine::Tweens;

namespace {

// Accepts the text only if all of it is one integer: "120" gives 120, while an empty text, "120 x"
// or a number too large for int gives nothing.
std::optional<int> ParseShown(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

// ---- lifecycle ----

void UIController::Start() {
    if (engine::Button* b = pauseButton.Get()) b->onClick.AddListener({this, &UIController::ShowMenu});
    if (engine::Button* b = mapButton.Get()) b->onClick.AddListener({this, &UIController::GoBack});
    if (engine::Button* b = playButton.Get()) b->onClick.AddListener({this, &UIController::HideMenu});
    if (engine::Button* b = soundButton.Get()) {
        b->onClick.AddListener({this, &UIController::Sound});
        _soundIcon = b->GetComponent<engine::Image>();
    }
    ShowMoney();
    // Brings the menu, the pause button, the input blocker and the pause to the closed state,
    // whatever the scene had visible.
    HideMenu();
    _isSoundOn = QLM::GameSettings::IsSoundsEnabled();
    // Every group follows the effects group's state.
    QLM::GameSettings::EnableSounds(_isSoundOn);
    ShowSoundFace(_isSoundOn);
}

void UIController::OnEnable() {
    // Paired with the removal in OnDisable, so repeated enabling does not pile up handlers. The
    // label is then refreshed, since changes made while disabled were not heard.
    DataBase::GetInstance()->OnChangeMoney.Add({this, &UIController::MoneyUpdate});
    ShowMoney();
    ShowSoundFace(QLM::GameSettings::IsSoundsEnabled());
}

void UIController::OnDisable() {
    // At shutdown the data base may already be gone, hence the check before it is used.
    if (DataBase::IsExist()) DataBase::GetInstance()->OnChangeMoney.Remove({this, &UIController::MoneyUpdate});
    // Releases the pause as well; disabled with the menu open, the controller would otherwise
    // leave the game paused.
    HideMenu();
}

void UIController::OnDestroy() {
    if (DataBase::IsExist()) DataBase::GetInstance()->SaveDB();
}

// ---- menu ----

void UIController::ShowMenu() {
    SetActive(menu, true);
    if (engine::Button* b = pauseButton.Get()) b->GetGameObject()->SetActive(false);
    SetPause(true);
    ShowSoundFace(_isSoundOn);
    SetActive(_blockInput, true);
}

void UIController::HideMenu() {
    SetActive(menu, false);
    if (engine::Button* b = pauseButton.Get()) b->GetGameObject()->SetActive(true);
    SetPause(false);
    SetActive(_blockInput, false);
}

void UIController::Sound() {
    _isSoundOn = !_isSoundOn;
    ShowSoundFace(_isSoundOn);
    QLM::GameSettings::EnableSounds(_isSoundOn);
}

void UIController::GoBack() {
    // The pause is global and outlives this scene, so it is lifted before the switch.
    QLM::PauseManager::SetPause(false);
    if (QLM::SceneLoader::GetCurrentScene() == QLM::Scenes::Map)
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::MainMenu, -1);
    else
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1);
}

void UIController::SetPause(bool isPause) { QLM::PauseManager::SetPause(isPause); }

bool UIController::CheckIsSound() const { return QLM::GameSettings::IsSoundsEnabled(); }

// ---- money ----

void UIController::MoneyUpdate(int count) {
    engine::Text* text = moneyAmount.Get();
    if (!text) return;
    // The roll starts from the number on the label. With "120" shown and a `count` of 150 it runs
    // from 120 to 150; an unreadable label starts at `count`, so the number is simply set. `count`
    // is thus the new total, not the gain.
    const int shown = ParseShown(text->GetText()).value_or(count);
    QLM::AudioController::PlaySound(kCoinSound, QLM::StreamGroup::FX, 1, false);
    // The setter keeps a reference and checks it at each step, because the label can vanish during
    // the roll.
    engine::Ref<engine::Text> target = moneyAmount;
    Tweens::To(std::function<int()>([shown] { return shown; }),
               std::function<void(int)>([target](int value) {
                   if (engine::Text* t = target.Get()) t->SetText(std::to_string(value));
               }),
               count, kRollSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(text)
        .SetLink(this);
}

void UIController::ShowMoney() {
    if (engine::Text* text = moneyAmount.Get()) text->SetText(std::to_string(DataBase::GetInstance()->GetAmountMoney()));
}

void UIController::ShowSoundFace(bool on) {
    // OnEnable can come here before Start has stored the icon, so it is looked up on demand.
    if (!_soundIcon)
        if (engine::Button* b = soundButton.Get()) _soundIcon = b->GetComponent<engine::Image>();
    if (engine::Image* icon = _soundIcon.Get()) icon->SetSprite(on ? soundEnable.Get() : soundDisable.Get());
}

// ---- money indicator ----

void UIController::Show() {
    if (engine::GameObject* indicator = moneyIndicator.Get())
        Tweens::Move(indicator->GetTransform(), _startMIPosition, kIndicatorSeconds).SetLink(this);
}

void UIController::Hide() {
    // The target is computed from `_startMIPosition`, not from where the indicator is now, so
    // repeated calls do not push it further left.
    if (engine::GameObject* indicator = moneyIndicator.Get())
        Tweens::Move(indicator->GetTransform(), _startMIPosition - engine::Vector3(kIndicatorHideShift, 0, 0),
                     kIndicatorSeconds)
            .SetLink(this);
}

// ---- scene music ----

void PlayBackgroundSound::Start() { QLM::AudioControllerBase::PlayMusic(soundName, kVolume, true); }

// Stops the music by name, so `soundName` must not change after Start.
void PlayBackgroundSound::OnDisable() { QLM::AudioControllerBase::StopSound(soundName); }

}  // namespace game
