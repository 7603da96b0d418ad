#pragma once
// The one pause state of the game: pausing stops game time (time scale 0) and every audio source
// behind the listener pause, resuming gives time scale 1; subscribers of OnPause hear each change.
// A request that changes nothing raises nothing.
#include "framework/services/event_property.h"

namespace QLM {

class PauseManager {
    static SafeEvent<bool>& PauseEvent();

public:
    // Raised with the new state after every change.
    static constexpr EventProperty<bool> OnPause{&PauseManager::PauseEvent};

    // The player's pause; same as SetPause(pause, true).
    static void SetPause(bool pause);
    // With `save_state` the request also becomes the player's own pause.
    static void SetPause(bool pause, bool save_state);
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused();
};

}  // namespace QLM
