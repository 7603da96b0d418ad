#pragma once
// Base of the sequencer's audio clip assets. The asset carries a play request inside its
// behaviour; the audio track configures it (group, duplicates, mixer group, start time, pitch)
// and building the sequence gives the request its clips.
#include <memory>

#include "audio/audio_play_behaviour.h"
#include "engine/anim/playable.h"
#include "engine/audio/audio_clip.h"

namespace QLM {

class AudioPlayAsset : public engine::PlayableAsset {
public:
    void Reflect(engine::FieldVisitor& f) override;
    // The length the clip claims: total_duration once the request has clips.
    double Duration() const override;
    engine::ClipCaps GetClipCaps() const override;
    // The request ignores the listener pause when the sequence runs in unscaled time; without
    // clips the clip plays nothing (null).
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    // Samples over frequency; 0 for a clip of frequency 0 or none.
    static double CalculateDuration(const engine::AudioClip* clip);
    // The pitch at which the clip lasts `required_duration`.
    static double CalculatePitch(const engine::AudioClip* clip, double required_duration);

    std::shared_ptr<AudioPlayBehaviour> audio = std::make_shared<AudioPlayBehaviour>();
    double total_duration = 0;

protected:
    AudioHandler& Request() { return audio->stream; }
    void SetClip(engine::AudioClip* clip);
};

// A pitch or time scale of 0 counts as 1 when lengths are worked out.
inline double SpeedOf(double pitch) { return pitch == 0 ? 1.0 : pitch; }

}  // namespace QLM
