/*
 * Keeps the panel in step with the global pause state. The blocker, the back key and an
 * application pause only change that state in PauseManager; its event then comes back through
 * OnPause, which shows or hides the panel. ShowPannel also adjusts the sleep timeout once the
 * scene offer has been found.
 */
#include "framework/ui/pause_panel.h"

#include "engine/data/reflect.h"
#include "framework/scenes/scene_links.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/sleepless_scene_base_offer.h"
#include "framework/services/key_listener.h"
#include "framework/services/pause_manager.h"

namespace QLM {

void PausePanel::Reflect(engine::FieldVisitor& f) {
    DialoguePanel::Reflect(f);
    f("show_on_esc", show_on_esc);
    f("ignore_application_pause", ignore_application_pause);
    f.Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::Start() {
    ShowPannel(false, false);
    sleeplessScene = SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // Catches up with a pause that began while the panel was disabled and so sent it no event.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause += engine::Action<bool>(this, &PausePanel::OnPause);
    if (show_on_esc) KeyListener::AddKey(engine::kBackKey, KeyListener::Handler(this, &PausePanel::OnEscape));
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause -= engine::Action<bool>(this, &PausePanel::OnPause);
    // Done after unsubscribing, so the resume does not start a hide animation on a panel being
    // disabled.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    // The back key stays in the key list for the other listeners.
    if (show_on_esc) KeyListener::OnKeyPressed -= KeyListener::Handler(this, &PausePanel::OnEscape);
}

void PausePanel::OnApplicationPause(bool /*paused*/) {
    // The argument is unused: leaving and returning both request a pause, and nothing here resumes
    // the game.
    if (!ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }  // the pause event hides the panel

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    if (!sleeplessScene) return;
    if (param)
        SleeplessSceneBaseOffer::SetSleepTimeout(false);
    else
        SleeplessSceneBaseOffer::SetSleepTimeout(sleeplessScene->IsNotSleep(SceneLoaderBase::GetCurrentSceneName()));
}

void PausePanel::OnPause(bool pause) {
    // During a fullscreen ad, pause changes leave the panel as it is.
    if (SceneLinks::IsFullscreenAdVisible()) return;
    ShowPannel(pause, true);
}

void PausePanel::OnEscape(engine::KeyCode key) {
    if (key == engine::kBackKey) PauseManager::TogglePause();
}

}  // namespace QLM
