/*
 * Ends a mini-game. ActivatePopUpWindow prepares the canvas and buttons, then ShowPopUpWindow
 * grants and saves a win's reward before it turns on the parts for a win or a loss and starts the
 * opening animation. The animation's end starts the spoken line of a win, whose length delays the
 * map button, while a loss uses a fixed delay. `_isShown` keeps one game from being rewarded
 * twice; activating, deactivating and hiding clear it, so a later show counts as a new end.
 */
#include "game/minigames/common/pop_up_list.h"

#include <exception>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/delayed_call_handler.h"
#include "framework/services/service_fade.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/data/recipe_not_found_exception.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/template_instance.h"
#include "game/navigation/map_controller.h"

namespace game {

namespace {
constexpr const char* kWellDoneLine = "kx-62";
constexpr const char* kWinSound = "pobeda";
constexpr const char* kLossSound = "bats";
constexpr int kChanceOfTheOrdersIngredient = 60;  // of 100
constexpr float kLoseMapButtonDelay = 2;
constexpr float kPanelOvershoot = 1.1f;
constexpr float kFaderAlpha = 0.5f;
constexpr float kHideSeconds = 0.5f;
// Applied per frame and not scaled by the frame time: at 60 frames a second the circle turns 18
// degrees a second, at 30 only 9.
constexpr float kCircleDegreesPerFrame = -0.3f;
const engine::Vector3 kProgressBarAway{0, 32, 0};

// Both overloads and Play skip a reference that is not set, so a window lacking one of its parts
// still opens with the others.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
    if (T* c = ref.Get()) c->GetGameObject()->SetActive(active);
}
void Play(const engine::Ref<engine::ParticleSystem>& system) {
    if (engine::ParticleSystem* p = system.Get()) p->Play();
}
}  // namespace

void PopUpList::Reflect(engine::FieldVisitor& f) {
    f("_popUpWindow", _popUpWindow);
    f("_faderBG", _faderBG);
    f("_loseMapButton", _loseMapButton);
    f("_winMapButton", _winMapButton);
    f("_restartButton", _restartButton);
    f("_rewardIngredient", _rewardIngredient);
    f("_batCloud", _batCloud);
    f("_confetti", _confetti);
    f("_winShiningCircle", _winShiningCircle);
    f("_loseShiningCircle", _loseShiningCircle);
    f("_tryAgainText", _tryAgainText);
    f("_wellDoneText", _wellDoneText);
    f("_showTime", _showTime);
    f.Method("HidePopUpWindow", &PopUpList::HidePopUpWindow);
}

// ---- the singleton ----

PopUpList* PopUpList::Instance() {
    // The reference turns null when the window is destroyed with its scene, and the next call then
    // makes a new one.
    if (PopUpList* live = _instance.Get()) return live;
    _instance = detail::InstanceFromTemplate<PopUpList>(kTemplatePath, kObjectName, "PopUpList");
    return _instance.Get();
}

bool PopUpList::IsExist() { return static_cast<bool>(_instance); }

// ---- the window's states ----

void PopUpList::ActivatePopUpWindow() {
    _isShown = false;
    GetGameObject()->SetActive(true);
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(engine::Camera::Main());
    }
    auto wire = [](const engine::Ref<engine::Button>& button, engine::Action<> action) {
        if (engine::Button* b = button.Get()) {
            // Clearing first keeps a repeated activation from stacking handlers, which would run a
            // button's action several times per click.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(std::move(action));
        }
    };
    wire(_restartButton, engine::Action<>(this, &PopUpList::OnRestartReward));
    wire(_winMapButton, engine::Action<>(this, &PopUpList::OnSuccessfullTransition));
    wire(_loseMapButton, engine::Action<>(this, &PopUpList::OnFailedSceneTransition));
}

// Puts away the parts of both outcomes, since the window does not remember which one it showed;
// otherwise a win could open with the loss's texts still on.
void PopUpList::DeactivatePopUpWindow() {
    _isShown = false;
    SetActive(_loseMapButton, false);
    SetActive(_winMapButton, false);
    SetActive(_restartButton, false);
    SetActive(_tryAgainText.Get(), false);
    SetActive(_wellDoneText.Get(), false);
    SetActive(_winShiningCircle, false);
    SetActive(_loseShiningCircle, false);
    GetGameObject()->SetActive(false);
}

void PopUpList::HidePopUpWindow() {
    _isShown = false;
    if (engine::Transform* panel = _popUpWindow.Get()) engine::Tweens::Scale(panel, 0.0f, kHideSeconds).SetLink(this);
}

void PopUpList::ShowPopUpWindow(bool winTheGame) {
    if (_isShown) return;  // one end per game: a second show would grant the reward again
    QLM::ServiceFade::CallEventBeganToGetDark();
    // The reward is settled before anything is drawn, because ShowWin needs to know which
    // ingredient to picture.
    if (winTheGame)
        ShowWin(GrantReward());
    else
        ShowLoss();
    _isShown = true;
    PlayShowSequence(winTheGame);
}

// ---- the reward ----

game::Name PopUpList::ReturnRevard() {
    // A potion without a recipe is an expected case here: it becomes None, which GrantReward
    // replaces with a fallback.
    try {
        return DataBase::GetInstance()->GetRecipeByPotionName(DataBase::NeedPotion()).GetMain();
    } catch (const RecipeNotFoundException&) {
        return game::Name::None;
    }
}

game::Name PopUpList::GrantReward() {
    DataBase::SetCurrentOpenGame(DataBase::CurrentOpenGame() + 1);
    MapController::ChangePlayableGames();
    DataBase* db = DataBase::GetInstance();
    const std::vector<game::Name> mains = db->GetIngredientsOfType(TypeOfIngridient::MAIN);
    game::Name reward = game::Name::None;
    // Rolls 0 to 59 take the order's ingredient and 60 to 99 draw from all the main ones, where
    // the order's can come up again. With five main ingredients, the order's among them, its full
    // chance is 60 + 40 / 5 = 68 of 100.
    if (engine::Random::Range(0, 100) < kChanceOfTheOrdersIngredient)
        reward = ReturnRevard();
    else if (!mains.empty())
        reward = mains[engine::Random::Range(0, static_cast<int>(mains.size()))];
    // None is left when the order has no recipe or the list of main ingredients is empty; the
    // fallback makes sure a win still gives something.
    if (reward == game::Name::None) reward = game::Name::Amanita;
    db->Replenish(reward, 1);
    db->SetRandomElements();
    // Into the store now, not on the next frame: the counter is saved already, and a game killed
    // after the show keeps what it has won.
    db->SaveDB();
    return reward;
}

void PopUpList::ShowWin(game::Name reward) {
    if (engine::Image* image = _rewardIngredient.Get()) {
        // The reward is already saved at this point, so a missing picture is only logged and must
        // not stop the rest of the window from showing.
        try {
            image->SetSprite(DataBase::GetInstance()->GetSpriteByEnum(reward));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("PopUpList: no picture of the reward: ") + e.what());
        }
        image->GetGameObject()->SetActive(true);
    }
    SetActive(_wellDoneText.Get(), true);
    SetActive(_winShiningCircle, true);
    Play(_confetti);
    QLM::AudioController::PlaySound(kWinSound, QLM::StreamGroup::FX, 1.0f, false);
}

void PopUpList::ShowLoss() {
    // The restart button appears at once and the map button later, so for the first two seconds a
    // restart is the only choice offered.
    QLM::DelayedCallHandler::Invoke(this, engine::Action<>::Bound(this, [this] { SetActive(_loseMapButton, true); }),
                                    kLoseMapButtonDelay);
    SetActive(_restartButton, true);
    SetActive(_tryAgainText.Get(), true);
    SetActive(_loseShiningCircle, true);
    Play(_batCloud);
    QLM::AudioController::PlaySound(kLossSound, QLM::StreamGroup::FX, 0.5f, false);
}

// Builds the opening in two stages. With `_showTime` at 0.5 the panel grows to 1.1 in 0.5 s while
// the background fades in and the progress bar slides away, then settles to 1 in another 0.25 s,
// 0.75 s in all. Joined tweens run beside the last appended one, so the fader and the bar must be
// joined before the second scale is appended.
void PopUpList::PlayShowSequence(bool winTheGame) {
    engine::Transform* panel = _popUpWindow.Get();
    if (!panel) return;
    showPopUpWindow = engine::Tweens::NewSequence();
    // The circles start turning when the panel reaches its largest size, not when the whole
    // sequence ends.
    showPopUpWindow.Append(engine::Tweens::Scale(panel, kPanelOvershoot, _showTime)
                               .SetEase(engine::Ease::Linear)
                               .OnComplete([this] { _canCircleRotate = true; }));
    if (engine::Image* fader = _faderBG.Get()) showPopUpWindow.Join(engine::Tweens::Fade(fader, kFaderAlpha, _showTime));
    if (ProgressBar* bar = ProgressBar::Instance())
        if (engine::Tween away = bar->HideProgressBar(kProgressBarAway, _showTime); away.IsActive())
            showPopUpWindow.Join(away);
    showPopUpWindow.Append(engine::Tweens::Scale(panel, 1.0f, _showTime * 0.5f)
                               .SetEase(engine::Ease::Linear)
                               .OnComplete([this, winTheGame] {
                                   if (winTheGame) SayWellDone();
                               }));
    showPopUpWindow.SetLink(this);
}

void PopUpList::SayWellDone() {
    // The value PlaySound returns serves as the delay in seconds, so the button's wait follows the
    // length of the recording without a constant to maintain.
    const float left = QLM::AudioController::PlaySound(kWellDoneLine, QLM::StreamGroup::VOICE, 1.0f, false);
    QLM::DelayedCallHandler::Invoke(this, engine::Action<>::Bound(this, [this] { SetActive(_winMapButton, true); }),
                                    left);
}

// ---- the buttons ----

void PopUpList::OnSuccessfullTransition() {
    // The delay and the real playback can differ a little, so a click that comes while the line is
    // still heard is ignored and the player has to click again.
    if (QLM::AudioControllerBase::IsSoundPlaying(kWellDoneLine, false)) return;
    QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1);
}

void PopUpList::OnFailedSceneTransition() { QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1); }

void PopUpList::OnRestartReward() {
    // No fade and no offers, but the old run's sounds stop as they would in a transition.
    QLM::AudioControllerBase::ReleaseLeaveMusic();
    // Loading the active scene again by its name restarts the game from its initial state, and
    // this window goes with the old scene.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->Name());
}

// ---- every frame ----

void PopUpList::Update() {
    // Set by the opening animation and not cleared afterwards; from then on the active check below
    // decides which circle turns.
    if (!_canCircleRotate) return;
    for (const engine::Ref<engine::Transform>& circle : {_winShiningCircle, _loseShiningCircle})
        if (engine::Transform* t = circle.Get(); t && t->GetGameObject()->ActiveSelf())
            t->Rotate({0, 0, kCircleDegreesPerFrame}, engine::Space::Self);
}

void PopUpList::OnDestroy() {
    // The line would otherwise be heard on into the next scene when the window is destroyed while
    // it is being spoken.
    if (engine::Application::IsPlaying()) QLM::AudioController::StopSound(kWellDoneLine, QLM::StreamGroup::VOICE);
    Extensions::Extensions::KillIfPlaying(showPopUpWindow, false);
}

}  // namespace game
