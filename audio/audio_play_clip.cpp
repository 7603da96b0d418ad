/*
 * Puts the referenced clip and its length into the request just before the base class builds the
 * playable from it.
 */
#include "audio/audio_play_clip.h"

#include "engine/data/reflect.h"

namespace QLM {

void AudioPlayClip::Reflect(engine::FieldVisitor& f) {
    AudioPlayAsset::Reflect(f);
    f("clip", clip);
}

std::shared_ptr<engine::PlayableBehaviour> AudioPlayClip::CreatePlayable(engine::PlayableGraph& graph,
                                                                         engine::GameObject* owner) {
    engine::AudioClip* c = clip.Get();
    if (c) total_duration = CalculateDuration(c);
    // Null is handed over as well, and total_duration then keeps its earlier value.
    SetClip(c);
    return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayClip::ToString() const {
    const engine::AudioClip* c = clip.Get();
    return c ? "Clip: " + c->Name() : displayName;
}

}  // namespace QLM
