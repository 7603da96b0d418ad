/*
 * Wraps a stored play request as a sequencer clip: it saves the request, reports its duration and
 * abilities, and hands the graph the behaviour that plays it.
 */
#include "audio/audio_play_asset.h"

#include "engine/data/reflect.h"

namespace QLM {

void AudioPlayAsset::Reflect(engine::FieldVisitor& f) {
    f("audio", *audio);
    f("total_duration", total_duration);
}

double AudioPlayAsset::Duration() const {
    return audio->stream.audio_clips.empty() ? kDefaultDuration : total_duration;
}

engine::ClipCaps AudioPlayAsset::GetClipCaps() const {
    using engine::ClipCaps;
    ClipCaps caps = ClipCaps::ClipIn | ClipCaps::SpeedMultiplier | ClipCaps::Blending;
    return audio->stream.Loop() ? caps | ClipCaps::Looping : caps;
}

std::shared_ptr<engine::PlayableBehaviour> AudioPlayAsset::CreatePlayable(engine::PlayableGraph& graph,
                                                                          engine::GameObject* /*owner*/) {
    // Unscaled time ignores the time scale, so the sound then ignores the listener's pause as
    // well.
    Request().IgnorePause(graph.GetTimeUpdateMode() == engine::DirectorUpdateMode::UnscaledGameTime);
    if (Request().audio_clips.empty()) return nullptr;
    return audio;
}

void AudioPlayAsset::SetClip(engine::AudioClip* clip) {
    // Leaves one clip at most; after a null clip CreatePlayable returns null.
    Request().audio_clips.clear();
    if (clip) Request().audio_clips.emplace_back(clip);
}

double AudioPlayAsset::CalculateDuration(const engine::AudioClip* clip) {
    if (!clip || clip->Frequency() == 0) return 0;
    // 88200 samples at 44100 give 2 seconds.
    return static_cast<double>(clip->Samples()) / clip->Frequency();
}

double AudioPlayAsset::CalculatePitch(const engine::AudioClip* clip, double required_duration) {
    // A 3 second clip that must fit 2 seconds gets pitch 1.5.
    return required_duration > 0 ? CalculateDuration(clip) / required_duration : 1.0;
}

}  // namespace QLM
