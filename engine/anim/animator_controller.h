#pragma once
// The state machine an Animator runs, loaded from "<path>.controller.json" (format in
// assets/README.md): parameters, clips, and layers of states joined by transitions.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/data/reflect.h"

namespace engine {

// A stable hash of a state or parameter name (the animator accepts names or their hashes).
int AnimatorStringToHash(const std::string& name);

// Fixed numbers, as controller data stores them.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

template <>
struct EnumInfo<AnimatorControllerParameterType> {
    static constexpr EnumEntry<AnimatorControllerParameterType> entries[] = {
        {AnimatorControllerParameterType::Float, "Float"},
        {AnimatorControllerParameterType::Int, "Int"},
        {AnimatorControllerParameterType::Bool, "Bool"},
        {AnimatorControllerParameterType::Trigger, "Trigger"},
    };
};

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

template <>
struct EnumInfo<AnimatorConditionMode> {
    static constexpr EnumEntry<AnimatorConditionMode> entries[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
    };
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // set by Link; -1: no such parameter, the condition never holds
};

struct AnimatorStateTransition {
    std::string destinationName;
    int destination = -1;  // state index in the layer, set by Link
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    bool hasFixedDuration = true;
    float duration = 0;               // seconds, or a fraction of the source state's length
    float offset = 0;                 // normalized start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    // A state plays at most this many times its clip's pace, either way: enough for any effect,
    // and far from the sizes where a frame's time step would lose its precision.
    static constexpr float kMaxSpeed = 100;

    std::string name;
    int nameHash = 0;               // of the short name
    int fullPathHash = 0;           // of "Layer.State"
    AnimationClip* clip = nullptr;  // owned by the controller; a state without one lasts 1 s
    float speed = 1;
    // A Float parameter whose value multiplies `speed`; empty for none.
    std::string speedParameter;
    int speedParameterIndex = -1;  // set by Link; -1: none (or no such Float), `speed` alone
    std::vector<AnimatorStateTransition> transitions;

    float Length() const { return clip ? clip->Length() : 1.0f; }
    bool Loops() const { return clip && clip->IsLooping(); }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int FindState(const std::string& name) const;
    // By short-name or full-path hash.
    int FindState(int hash) const;
};

class AnimatorController : public Object {
public:
    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return layers_; }
    // Every clip of the controller, in the order the data lists them.
    const std::vector<AnimationClip*>& AnimationClips() const { return clip_list_; }
    // The first clip with exactly that name; null when none.
    AnimationClip* FindClip(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int FindParameter(int hash) const;

    // Builds a controller from its JSON document; problems in the data are logged with `source`
    // and the faulty part is left out. Null only when the document is not an object.
    static std::unique_ptr<AnimatorController> FromJson(const Json& doc, const std::string& source);

    // Building by hand (tests and tools).
    AnimationClip* AddClip(const std::string& name, float length, bool loop);
    void AddParameter(const std::string& name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(const std::string& name);
    // Resolves names inside transitions and conditions; call after building by hand.
    void Link();

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<AnimationClip*> clip_list_;
};

}  // namespace engine
