/*
 * Turns pause requests into engine state: a request that changes the `paused` flag sets the time
 * scale and the audio listener, then tells the subscribers. The player's requests and the system's
 * background notices share that flag, while `game_paused` marks the player's own pause, which the
 * background handler leaves alone.
 */
#include "framework/services/pause_manager.h"

#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/application_event_agent.h"
#include "framework/services/awake_static.h"
#include "framework/services/coroutine_handler.h"

namespace QLM {

SafeEvent<bool>& PauseManager::PauseEvent() {
    static SafeEvent<bool> pauseEvent;
    return pauseEvent;
}

void PauseManager::SetPause(bool pause, bool save_state) {
    if (pause == paused) return;
    // Set before the routine starts and the subscribers run: the routine ends at the first step
    // that finds the flag false.
    paused = pause;
    if (save_state) game_paused = pause;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    engine::AudioListener::SetPause(pause);
    if (pause) CoroutineHandler::Start(std::make_shared<UpdateTimeScale>(), false);
    PauseEvent().Invoke(pause);
}

bool PauseManager::UpdateTimeScale::MoveNext() {
    if (!paused) return false;
    engine::Time::SetTimeScale(0);
    return true;
}

void PauseManager::OnApplicationPause(bool pause) {
    if (game_paused) return;  // the player's pause outlasts the trip to the background
    if (SceneLinks::IsFullscreenAdVisible()) return;
    SetPause(pause, false);
}

void PauseManager::Reset() {
    paused = false;
    game_paused = false;
    PauseEvent().Clear();
}

void PauseManager::StaticAwake() {
    AwakeStatic::Done("PauseManager");
    ApplicationEventAgent::OnPause += engine::Action<bool>(&PauseManager::OnApplicationPause);
}

}  // namespace QLM
