/*
 * Turns the timeline's play, pause and per-frame callbacks into start, stop and volume calls on a
 * single sound, whose handle is kept from play to pause.
 */
#include "audio/audio_play_behaviour.h"

namespace QLM {

namespace {

bool IsPlayback(const engine::FrameData& info) { return info.evaluationType == engine::FrameEvaluationType::Playback; }

}  // namespace

void AudioPlayBehaviour::OnBehaviourPlay(engine::Playable& /*playable*/, const engine::FrameData& info) {
    if (!IsPlayback(info)) return;
    // The sequencer decides when the sound stops, so no end monitor runs.
    stream.DisableManagedStopCall();
    playing = stream.Start();
    playing.allowWarnings = false;
}

void AudioPlayBehaviour::OnBehaviourPause(engine::Playable& /*playable*/, const engine::FrameData& info) {
    if (!IsPlayback(info) || playing == PlayingSound::Empty) return;
    playing.Stop();
    playing = PlayingSound::Empty;
}

void AudioPlayBehaviour::PrepareFrame(engine::Playable& /*playable*/, const engine::FrameData& info) {
    if (!IsPlayback(info)) return;
    // The clip's weight multiplies the request's volume: weight 0.5 on a volume of 0.8 plays at
    // 0.4. An empty handle has no sound to adjust.
    if (stream.Volume() > 0 && playing != PlayingSound::Empty) playing.Volume(info.weight * stream.Volume());
}

}  // namespace QLM
