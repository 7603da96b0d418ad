/*
 * Builds a timeline from a JSON document, making its tracks and clip assets through factories
 * registered by name. The registry is shared by the whole process, so a kind must be registered
 * before a document that uses it is loaded. Each track gets its authored fields first, then its
 * clips, then joins the timeline, and only then is its OnEnable called. Clip weights and the total
 * duration are computed on demand from the loaded values.
 */
#include "engine/anim/timeline_asset.h"

#include <algorithm>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

struct Kinds {
    std::map<std::string, std::function<std::unique_ptr<TrackAsset>()>> tracks;
    std::map<std::string, std::function<std::shared_ptr<PlayableAsset>()>> assets;
};

// Made on first use, so static initialisers elsewhere can register kinds in any order. It is never
// freed, so it also outlasts static destructors.
Kinds& K() {
    static auto* k = new Kinds();
    return *k;
}

// Fields of tracks and clip assets may name assets ({"asset": path}); nothing else is in reach
// of a sequence file.
class AssetRefs : public RefContext {
public:
    explicit AssetRefs(std::string source) : source_(std::move(source)) {}
    Json Encode(const Object* obj) override {
        std::string path = Resources::PathOf(obj);
        return path.empty() ? Json(nullptr) : Json{{"asset", path}};
    }
    // The wanted type comes from the field being loaded and is passed on to the asset lookup. A
    // reference without a path gives null silently; a path that loads nothing gives null with a
    // warning.
    Object* Decode(const Json& ref, const std::type_info& wanted) override {
        if (!ref.is_object()) return nullptr;
        std::string path = JsonReader(ref, source_).Text("asset");
        if (path.empty()) return nullptr;
        Object* o = Resources::LoadAsset(wanted, path);
        if (!o) Debug::LogWarning(source_ + ": no asset at '" + path + "'");
        return o;
    }

private:
    std::string source_;
};

template <class T>
void LoadFields(T& target, const JsonReader& j, RefContext& refs) {
    const Json* fields = j.Object("fields");
    if (!fields) return;
    // The visitor takes a pointer to mutable JSON while the document is const, so it works on a
    // copy.
    Json copy = *fields;
    const std::string path = j.PathOf("fields");
    FieldVisitor f(FieldVisitor::Mode::Load, &copy, &refs, j.Source(), path);
    target.Reflect(f);
}

}  // namespace

// Length in seconds of content, not of sequence time: a clip of 3 seconds at time scale 2 covers
// 6. Without a clip it is 0.
double Playable::GetDuration() const { return clip_ ? clip_->duration * clip_->timeScale : 0; }

float TimelineClip::WeightAt(double t) const {
    double w = 1;
    if (easeInDuration > 0 && t < start + easeInDuration) w = std::min(w, (t - start) / easeInDuration);
    if (easeOutDuration > 0 && t > End() - easeOutDuration) w = std::min(w, (End() - t) / easeOutDuration);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

// The timeline owns the track. The returned pointer stays valid as more tracks are added, because
// the vector moves only the unique_ptrs.
TrackAsset* TimelineAsset::AddTrack(std::unique_ptr<TrackAsset> track) {
    tracks_.push_back(std::move(track));
    return tracks_.back().get();
}

double TimelineAsset::Duration() const {
    // A negative value means no authored duration. Otherwise the latest clip end counts, on muted
    // tracks too, and a timeline without clips lasts 0 seconds.
    if (fixed_duration_ >= 0) return fixed_duration_;
    double end = 0;
    for (const auto& t : tracks_)
        for (const auto& c : t->GetClips()) end = std::max(end, c.End());
    return end;
}

void TimelineTypes::AddTrack(const std::string& name, std::function<std::unique_ptr<TrackAsset>()> make) {
    // Registering a name again replaces the earlier factory.
    K().tracks[name] = std::move(make);
}

void TimelineTypes::AddClipAsset(const std::string& name, std::function<std::shared_ptr<PlayableAsset>()> make) {
    K().assets[name] = std::move(make);
}

std::unique_ptr<TrackAsset> TimelineTypes::CreateTrack(const std::string& name) {
    auto it = K().tracks.find(name);
    if (it == K().tracks.end()) return nullptr;
    auto track = it->second();
    // The factory does not know the name it was registered under, so the name is stored on the
    // object here.
    track->SetTypeName(name);
    return track;
}

std::shared_ptr<PlayableAsset> TimelineTypes::CreateClipAsset(const std::string& name) {
    auto it = K().assets.find(name);
    if (it == K().assets.end()) return nullptr;
    auto asset = it->second();
    asset->SetTypeName(name);
    return asset;
}

std::unique_ptr<TimelineAsset> TimelineAsset::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) return nullptr;
    auto timeline = std::make_unique<TimelineAsset>();
    AssetRefs refs(source);
    const JsonReader top(doc, source);
    if (auto d = top.Read<double>("duration")) timeline->fixed_duration_ = *d;
    for (const JsonReader& t : top.Objects("tracks")) {
        std::string type = t.Text("type");
        auto track = TimelineTypes::CreateTrack(type.empty() ? "Track" : type);
        if (!track) {
            Debug::LogWarning(source + ": unknown track type '" + type + "'");
            continue;
        }
        track->SetName(t.Text("name"));
        track->SetMuted(t.Get<bool>("muted", false));
        LoadFields(*track, t, refs);
        for (const JsonReader& c : t.Objects("clips")) {
            TimelineClip clip;
            clip.start = c.Get<double>("start", 0);
            clip.clipIn = c.Get<double>("clipIn", 0);
            clip.timeScale = c.Get<double>("timeScale", 1);
            clip.easeInDuration = c.Get<double>("easeIn", 0);
            clip.easeOutDuration = c.Get<double>("easeOut", 0);
            clip.displayName = c.Text("displayName");
            if (const Json* a = c.Object("asset")) {
                const JsonReader asset(*a, source, c.PathOf("asset"));
                std::string kind = asset.Text("type");
                clip.asset = TimelineTypes::CreateClipAsset(kind);
                if (clip.asset)
                    LoadFields(*clip.asset, asset, refs);
                else
                    Debug::LogWarning(source + ": unknown clip asset type '" + kind + "' on track '" + track->Name() +
                                      "'");
            }
            // Read after the asset and its fields, because an asset can supply the default length.
            // A clip of unknown asset kind is still kept, with the general default.
            clip.duration =
                c.Get<double>("duration", clip.asset ? clip.asset->Duration() : PlayableAsset::kDefaultDuration);
            track->GetClips().push_back(std::move(clip));
        }
        // Ownership moves to the timeline here, so the code below uses the returned pointer;
        // `track` is empty from now on.
        TrackAsset* added = timeline->AddTrack(std::move(track));
        try {
            // A track that throws during setup stays in the timeline, and the remaining tracks are
            // still loaded.
            added->OnEnable();
        } catch (const std::exception& e) {
            Debug::LogError(source + ": track '" + added->Name() + "' failed to set up: " + e.what());
        }
    }
    return timeline;
}

}  // namespace engine
