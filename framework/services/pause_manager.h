#pragma once
// The one pause state of the game: game time stops (and stays stopped while the pause lasts), every
// sound pauses but those started to ignore the pause, and OnPause tells who cares. The player
// pauses through the HUD, the pause buttons and the pause panel; the operating system pauses the
// application when it goes to the background, which pauses the game unless the player already did
// or a fullscreen ad is showing. The pause survives scene changes.
#include "engine/core/routine.h"
#include "framework/services/event_property.h"
#include "framework/services/safe_event.h"

namespace QLM {

class PauseManager {
    static SafeEvent<bool>& PauseEvent();

public:
    // Argument: paused.
    static constexpr EventProperty<bool> OnPause{&PauseEvent};

    // The player's pause (saved as the player's wish).
    static void SetPause(bool pause) { SetPause(pause, true); }
    // A request equal to the current state changes nothing and raises nothing. With `save_state`
    // the request is the player's: it marks (or clears) the player's pause as well.
    static void SetPause(bool pause, bool save_state);
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused() { return paused; }
    // Whether the current pause is the player's.
    static bool IsGamePaused() { return game_paused; }

    // The application went to the background (true) or came back (false).
    static void OnApplicationPause(bool pause);
    // Start-up hook after the first scene has loaded: follows the application pause.
    static void StaticAwake();
    // Not paused, by nobody, and no subscriber (between tests; the time scale and the listener
    // are the engine's to reset).
    static void Reset();

    // Puts the time scale back to 0 once per frame while the pause lasts, so code that changes it
    // meanwhile is overridden in the same frame's routine phase. The engine has no fixed step: the
    // next frame is the step it waits for.
    class UpdateTimeScale : public engine::Enumerator {
    public:
        bool MoveNext() override;
        engine::Yield Current() const override { return fixedDelay; }

        engine::Yield fixedDelay = engine::NextFrame();
    };

private:
    static inline bool game_paused = false;
    static inline bool paused = false;
};

}  // namespace QLM
