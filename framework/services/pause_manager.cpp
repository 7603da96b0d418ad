#include "framework/services/pause_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace QLM {

namespace {
bool g_paused = false;
bool g_game_paused = false;
}  // namespace

SafeEvent<bool>& PauseManager::PauseEvent() {
    static SafeEvent<bool> event;
    return event;
}

void PauseManager::SetPause(bool pause) { SetPause(pause, true); }

void PauseManager::SetPause(bool pause, bool save_state) {
    if (pause == g_paused) return;
    g_paused = pause;
    if (save_state) g_game_paused = pause;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    engine::AudioListener::SetPause(pause);
    PauseEvent().Invoke(pause);
}

bool PauseManager::IsPaused() { return g_paused; }

}  // namespace QLM
