#pragma once
// The audio engine's track of the cut-scene sequencer: a cut-scene's sounds go through the same
// groups, volumes, mutes and language folders as every other sound. Its clips are AudioPlayClip
// and AudioPlayName assets; when the track is loaded it configures each clip's request.
#include <string>

#include "engine/anim/timeline_asset.h"

namespace QLM {

class AudioPlayTrack : public engine::TrackAsset {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;

    // Configures every clip in order; an exception is logged ("Audio Track") and ends the loop.
    void RefreshTrack();
    // A clip of another kind is logged and left alone.
    void RefreshClip(engine::TimelineClip& clip);
    // "Play " and the group's default name.
    void ResetName();
    void RefreshName() { ResetName(); }

    int group = 0;
    bool allowDuplicate = true;
    std::string mixerGroup;  // empty: none
};

}  // namespace QLM
