#include "audio/wait_for_end_audio.h"

#include <exception>

#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"

namespace QLM {

bool WaitForEndAudio::MoveNext() {
    auto stream = stream_.lock();
    engine::AudioSource* src = stream ? stream->src() : nullptr;
    if (!src) return false;
    try {
        const bool listens = !src->IgnoreListenerPause();
        if (stream->container()->HandleTimeScale() && listens)
            src->SetPitch(stream->pitch_self() * engine::Time::TimeScale());
        // The engine's source does not count as playing while the listener pause holds it; a
        // sound started during the pause still has its whole clip to play.
        const bool held = listens && engine::AudioListener::Pause();
        return src->IsPlaying() || src->TimeSamples() != 0 || held;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace QLM
