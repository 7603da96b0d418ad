#pragma once
// The pieces a cut-scene track is made of: a clip's asset (authored data that makes a behaviour
// when the sequence is built), the behaviour (told when playback enters the clip, leaves it, and
// before every frame inside it), and what it is told: the playable's time and the frame's data.
#include <memory>
#include <string>

#include "engine/data/enum_info.h"

namespace engine {

class FieldVisitor;
class GameObject;
class PlayableDirector;
struct TimelineClip;

// How a director's time runs; fixed numbers, as scene data stores them.
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

template <>
struct EnumInfo<DirectorUpdateMode> {
    static constexpr EnumEntry<DirectorUpdateMode> entries[] = {
        {DirectorUpdateMode::DSPClock, "DSPClock"},
        {DirectorUpdateMode::GameTime, "GameTime"},
        {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
        {DirectorUpdateMode::Manual, "Manual"},
    };
};

// Playback runs the sequence; Evaluate only shows one moment of it (a jump, a preview).
enum class FrameEvaluationType { Evaluate = 0, Playback = 1 };

struct FrameData {
    double deltaTime = 0;  // seconds of clip time since the last frame
    float weight = 1;      // 0..1 while the clip blends in or out
    FrameEvaluationType evaluationType = FrameEvaluationType::Playback;
};

// The built sequence a director plays.
class PlayableGraph {
public:
    PlayableGraph(PlayableDirector* director, DirectorUpdateMode mode) : director_(director), mode_(mode) {}
    DirectorUpdateMode GetTimeUpdateMode() const { return mode_; }
    PlayableDirector* Director() const { return director_; }

private:
    PlayableDirector* director_;
    DirectorUpdateMode mode_;
};

// One clip's running instance, as its behaviour sees it.
class Playable {
public:
    Playable(const TimelineClip* clip, double time) : clip_(clip), time_(time) {}
    // Seconds into the clip's content: the clip-in offset plus the time inside the clip, scaled
    // by the clip's time scale.
    double GetTime() const { return time_; }
    double GetDuration() const;
    const TimelineClip* Clip() const { return clip_; }

private:
    const TimelineClip* clip_;
    double time_;
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay(Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void OnBehaviourPause(Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void PrepareFrame(Playable& /*playable*/, const FrameData& /*info*/) {}
};

// What a clip of a track can do; informational for tools.
enum class ClipCaps : unsigned {
    None = 0,
    Looping = 1,
    Extrapolation = 2,
    ClipIn = 4,
    SpeedMultiplier = 8,
    Blending = 16
};
constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) {
    return static_cast<ClipCaps>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasCaps(ClipCaps set, ClipCaps c) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(c)) != 0;
}

class PlayableAsset {
public:
    static constexpr double kDefaultDuration = 5.0;

    virtual ~PlayableAsset() = default;
    // The authored fields (read from the sequence's data).
    virtual void Reflect(FieldVisitor& /*f*/) {}
    // The length the asset claims for its clip.
    virtual double Duration() const { return kDefaultDuration; }
    virtual ClipCaps GetClipCaps() const { return ClipCaps::None; }
    // Called when the director builds its sequence; null makes the clip play nothing.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
    virtual std::string ToString() const { return TypeName(); }

    // The registered type name (the data's "type").
    const std::string& TypeName() const { return type_name_; }
    void SetTypeName(const std::string& name) { type_name_ = name; }

private:
    std::string type_name_;
};

}  // namespace engine
