#pragma once
// A sequencer audio clip that plays a clip found by name in the current language. A voice line of
// a language other than the recording standard (the settings' audio_standard_lang) may be pitched,
// within 0.85 to 1.15, so that it keeps the standard line's duration and the cut-scene its sync.
#include <string>

#include "audio/audio_play_asset.h"

namespace QLM {

class AudioPlayName : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio In Resources";
    static constexpr double kMinStandardDuration = 0.1;
    static constexpr double kMinPitch = 0.85;
    static constexpr double kMaxPitch = 1.15;

    void Reflect(engine::FieldVisitor& f) override;
    // The request plays the clip of that name; a name no folder holds plays nothing.
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;
    // "Res: " and the name; the display name without one.
    std::string ToString() const override;

    static engine::AudioClip* GetClip(const std::string& name);
    // Sets the length the clip claims, and the pitch when the line is stretched to the standard.
    void SetStretching(engine::AudioClip* clip);

    std::string clipName;
    double standard_duration = 0;
    bool allow_stretching = false;
};

}  // namespace QLM
