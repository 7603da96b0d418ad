/*
 * Answers questions about a group from its container in AudioController; a null container gives
 * false, while the volume request is passed straight on.
 */
#include "audio/common.h"

#include "audio/audio_controller.h"

namespace QLM {

bool Common::IsMusicLikeGroup(StreamGroup group) {
    AudioStreamContainer* g = AudioController::GetGroup(group);
    return g && g->IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
    AudioStreamContainer* g = AudioController::GetGroup(group);
    if (!g) return false;
    // The group's own mute is not read: a music-like AMBIENT, for instance, answers with MUSIC's
    // mute.
    AudioStreamContainer* side = AudioController::GetGroup(g->IsMusicLike() ? StreamGroup::MUSIC : StreamGroup::FX);
    return side && side->IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }

bool Common::IsSoloGroup(StreamGroup group) {
    AudioStreamContainer* g = AudioController::GetGroup(group);
    return g && g->Solo();
}

}  // namespace QLM
