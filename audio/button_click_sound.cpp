/*
 * Starts the click sound named in the settings, then asks Vibration for a 20 ms pulse, which is
 * dropped while vibration is off or unavailable.
 */
#include "audio/button_click_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {

void ButtonClickSound::Play() {
    AudioHandler click = AudioControllerBase::Play(std::vector<std::string>{QLMSettings::Settings().click_btn_sound});
    click.IgnorePause(true).Start();
    Vibration::Vibrate(kVibrationMs);
}

void ButtonClickSound::OnPointerClick(engine::PointerEventData& /*eventData*/) { Play(); }

}  // namespace QLM
