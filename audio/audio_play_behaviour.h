#pragma once
// The running part of a sequencer audio clip: it starts the clip's play request when playback
// enters the clip, stops it when playback leaves the clip or pauses, and scales its volume by the
// clip's blend weight. Editor previews and jumps (evaluations that are not playback) play nothing.
#include "audio/audio_handler.h"
#include "audio/playing_sound.h"
#include "engine/anim/playable.h"

namespace QLM {

class AudioPlayBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(engine::Playable& playable, const engine::FrameData& info) override;
    void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
    void PrepareFrame(engine::Playable& playable, const engine::FrameData& info) override;

    void Reflect(engine::FieldVisitor& f) { f("stream", stream); }

    AudioHandler stream;
    PlayingSound playing;
};

}  // namespace QLM
