#pragma once
// A sequencer audio clip that plays one fixed clip.
#include <string>

#include "audio/audio_play_asset.h"
#include "engine/core/object.h"

namespace QLM {

class AudioPlayClip : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio Clip";

    void Reflect(engine::FieldVisitor& f) override;
    // The request plays the clip, and the asset claims its length.
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;
    // "Clip: " and the clip's name; the display name without a clip.
    std::string ToString() const override;

    engine::Ref<engine::AudioClip> clip;
};

}  // namespace QLM
