/*
 * Resolves a clip name through the localization layer when the playable is built, then settles
 * pitch and claimed length before the base class builds from the request. With stretching allowed,
 * a build in the standard language records the duration that builds in other languages stretch to.
 */
#include "audio/audio_play_name.h"

#include <algorithm>
#include <cmath>

#include "engine/data/reflect.h"
#include "framework/settings/qlm_settings.h"
#include "localization/localization_manager.h"

namespace QLM {

void AudioPlayName::Reflect(engine::FieldVisitor& f) {
    AudioPlayAsset::Reflect(f);
    f("clipName", clipName);
    f("standard_duration", standard_duration);
    f("allow_stretching", allow_stretching);
}

std::shared_ptr<engine::PlayableBehaviour> AudioPlayName::CreatePlayable(engine::PlayableGraph& graph,
                                                                         engine::GameObject* owner) {
    engine::AudioClip* clip = clipName.empty() ? nullptr : GetClip(clipName);
    if (clip) SetStretching(clip);
    SetClip(clip);
    return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayName::ToString() const { return clipName.empty() ? displayName : "Res: " + clipName; }

engine::AudioClip* AudioPlayName::GetClip(const std::string& name) { return LocalizationManager::GetSound(name); }

void AudioPlayName::SetStretching(engine::AudioClip* clip) {
    const double length = CalculateDuration(clip);
    if (!allow_stretching) {
        total_duration = length;
        return;
    }
    const bool standard = LocalizationManager::GetLanguage() == QLMSettings::Settings().audio_standard_lang;
    if (!standard && standard_duration >= kMinStandardDuration) {
        // An 11 s line against a 10 s standard gets pitch 1.1 and claims 10 s; a 15 s line would
        // need 1.5, is held at 1.15 and claims about 13.04 s.
        const double pitch = std::clamp(CalculatePitch(clip, standard_duration), kMinPitch, kMaxPitch);
        Request().Pitch(static_cast<float>(pitch));
        total_duration = length / SpeedOf(Request().Pitch());
        return;
    }
    total_duration = length;
    // Also reached in another language while standard_duration is below 0.1. The absolute value
    // keeps the recorded duration from going negative with the pitch: 6 s at -1.5 records 4 s.
    standard_duration = length / std::fabs(SpeedOf(Request().Pitch()));
}

}  // namespace QLM
