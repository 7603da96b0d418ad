#include "audio/game_settings.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_handler_extensions.h"

namespace QLM {

bool GameSettings::IsSoundsEnabled() {
    AudioStreamContainer* fx = AudioHandlerExtensions::Container(StreamGroup::FX);
    return fx && !fx->IsMuted();
}

void GameSettings::EnableSounds(bool value) { AudioControllerBase::MuteAllStreams(!value, true); }

}  // namespace QLM
