/*
 * Copies the track's group, duplicate and mixer settings, plus each clip's own start and speed,
 * into the requests held by the clip assets. This runs when the track is enabled; the assets use
 * the requests later, when they build their playables.
 */
#include "audio/audio_play_track.h"

#include "audio/audio_play_asset.h"
#include "engine/core/debug.h"
#include "engine/data/reflect.h"
#include "framework/services/utils.h"
#include "framework/settings/audio_group_settings.h"

namespace QLM {

void AudioPlayTrack::Reflect(engine::FieldVisitor& f) {
    f("group", group);
    f("allowDuplicate", allowDuplicate);
    f("mixerGroup", mixerGroup);
}

void AudioPlayTrack::OnEnable() {
    RefreshTrack();
    ResetName();
}

void AudioPlayTrack::RefreshTrack() {
    Utils::TryCall("Audio Track", [this] {
        for (engine::TimelineClip& clip : GetClips()) RefreshClip(clip);
    });
}

void AudioPlayTrack::RefreshClip(engine::TimelineClip& clip) {
    if (!clip.asset) return;
    auto* asset = dynamic_cast<AudioPlayAsset*>(clip.asset.get());
    if (!asset) {
        engine::Debug::LogError("QLM Audio Track are not supported Clip of " + clip.asset->TypeName());
        return;
    }
    // The pitch written here is the one AudioPlayName::SetStretching later reads or replaces, so a
    // refresh after a build puts the clip's time scale back.
    asset->audio->stream.Group(group)
        .AllowDuplicate(allowDuplicate)
        .MixerGroup(mixerGroup)
        .StartTime(static_cast<float>(clip.clipIn))
        .Pitch(static_cast<float>(clip.timeScale));
    clip.displayName = asset->ToString();
}

void AudioPlayTrack::ResetName() { SetName("Play " + AudioGroupSettings::GetDefaultNameGroup(group)); }

}  // namespace QLM
