/*
 * Casts a StreamGroup to the group index, so the enum's values must follow the order of the
 * settings' audio_groups.
 */
#include "audio/audio_handler_extensions.h"

#include "audio/audio_controller_base.h"

namespace QLM {

AudioHandler& AudioHandlerExtensions::Group(AudioHandler& handler, StreamGroup group) {
    return handler.Group(static_cast<int>(group));
}

AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
    return AudioControllerBase::GetGroup(static_cast<int>(type));
}

}  // namespace QLM
