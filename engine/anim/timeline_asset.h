#pragma once
// A cut-scene sequence, loaded from "<path>.timeline.json" (format in assets/README.md): tracks
// of clips placed in time, each clip holding an asset that makes its behaviour. Track and clip
// asset kinds are registered by name, so a subsystem adds its own (an audio track, say).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/playable.h"
#include "engine/core/object.h"
#include "engine/data/reflect.h"

namespace engine {

struct TimelineClip {
    double start = 0;
    double duration = PlayableAsset::kDefaultDuration;
    double clipIn = 0;     // seconds of the content skipped at the clip's start
    double timeScale = 1;  // speed of the content
    double easeInDuration = 0;
    double easeOutDuration = 0;
    std::string displayName;
    std::shared_ptr<PlayableAsset> asset;  // null: the clip does nothing

    double End() const { return start + duration; }
    // The blend weight at sequence time t: ramps over the ease-in and ease-out, 1 between.
    float WeightAt(double t) const;
};

class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    // The authored fields of the track.
    virtual void Reflect(FieldVisitor& /*f*/) {}
    // Called once the track and its clips are loaded (a track configures its clips here).
    virtual void OnEnable() {}

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    std::vector<TimelineClip>& GetClips() { return clips_; }
    const std::vector<TimelineClip>& GetClips() const { return clips_; }
    const std::string& TypeName() const { return type_name_; }
    void SetTypeName(const std::string& name) { type_name_ = name; }

private:
    std::string name_;
    std::string type_name_;
    bool muted_ = false;
    std::vector<TimelineClip> clips_;
};

class TimelineAsset : public Object {
public:
    const std::vector<std::unique_ptr<TrackAsset>>& GetOutputTracks() const { return tracks_; }
    TrackAsset* AddTrack(std::unique_ptr<TrackAsset> track);
    // The authored duration, or the end of the last clip.
    double Duration() const;
    void SetFixedDuration(double d) { fixed_duration_ = d; }

    // Unknown kinds and malformed parts are logged with `source` and left out. Null only when the
    // document is not an object.
    static std::unique_ptr<TimelineAsset> FromJson(const Json& doc, const std::string& source);

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks_;
    double fixed_duration_ = -1;
};

// Track and clip asset kinds by the names the data uses.
class TimelineTypes {
public:
    template <class T>
    static void RegisterTrack(const std::string& name) {
        AddTrack(name, [] { return std::unique_ptr<TrackAsset>(new T()); });
    }
    template <class T>
    static void RegisterClipAsset(const std::string& name) {
        AddClipAsset(name, [] { return std::shared_ptr<PlayableAsset>(new T()); });
    }
    static void AddTrack(const std::string& name, std::function<std::unique_ptr<TrackAsset>()> make);
    static void AddClipAsset(const std::string& name, std::function<std::shared_ptr<PlayableAsset>()> make);
    // Null when the name is not registered.
    static std::unique_ptr<TrackAsset> CreateTrack(const std::string& name);
    static std::shared_ptr<PlayableAsset> CreateClipAsset(const std::string& name);
};

}  // namespace engine
