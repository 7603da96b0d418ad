#pragma once
// The older names of the sequencer's audio track and clips, kept so that old cut-scenes load.
#include "audio/audio_play_clip.h"
#include "audio/audio_play_name.h"
#include "audio/audio_play_track.h"

namespace QLM::QLMObsolete {

class AudioPlayClip : public QLM::AudioPlayClip {};
class AudioPlayName : public QLM::AudioPlayName {};
class AudioPlayTrack : public QLM::AudioPlayTrack {};

}  // namespace QLM::QLMObsolete
