/*
 * Starts the menu music, then fires the animator's trigger from Update whenever the interval has
 * passed. _lastThrowingTime is both clock and switch: while it is 0, Update does nothing.
 */
#include "game/navigation/main_menu_controller.h"

#include "audio/audio_controller_base.h"
#include "engine/core/time.h"
#include "framework/services/delayed_call_handler.h"

namespace game {

void MainMenuController::Start() {
    QLM::AudioControllerBase::PlayMusic(BackMusic, kMusicVolume, true);
    // Bound to the scene: it ends with the menu.
    QLM::DelayedCallHandler::Invoke(this, {this, &MainMenuController::StartPacing}, kPacingDelay, false, false);
}

void MainMenuController::StartPacing() { _lastThrowingTime = engine::Time::GetTime(); }

void MainMenuController::Update() {
    if (_lastThrowingTime == 0) return;
    const float now = engine::Time::GetTime();
    if (now <= _lastThrowingTime + _throwingIngredientDelta) return;
    // Counted from the current frame, not from the due time, so a late frame delays the throws
    // after it.
    _lastThrowingTime = now;
    if (engine::Animator* animator = _plompyAnimator.Get()) animator->SetTrigger(kGetBagTrigger);
}

}  // namespace game
