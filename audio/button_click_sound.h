#pragma once
// Plays the standard click (the settings' click_btn_sound) and a short vibration whenever its UI
// element is clicked. The click ignores the listener pause, so it is heard in the pause menu too.
#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"

namespace QLM {

class ButtonClickSound : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr std::int64_t kVibrationMs = 20;

    // The click in the FX group, then the vibration.
    static void Play();
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace QLM
