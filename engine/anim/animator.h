#pragma once
// Runs an AnimatorController on its object: one current state per layer, transitions on
// parameter conditions and exit times, cross-fades, and animation events that call methods by
// name on the object's components. Updated once per frame in the animation phase, in scaled or
// unscaled time.
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

template <>
struct EnumInfo<AnimatorUpdateMode> {
    static constexpr EnumEntry<AnimatorUpdateMode> entries[] = {
        {AnimatorUpdateMode::Normal, "Normal"},
        {AnimatorUpdateMode::AnimatePhysics, "AnimatePhysics"},
        {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
    };
};

struct AnimatorStateInfo {
    std::string name;  // short name; empty when the layer plays nothing
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Grows past 1 as the state plays on: the whole part counts the passes.
    float normalizedTime = 0;
    float length = 0;           // seconds
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // the value of its speed parameter; 1 without one
    bool loop = false;
    // The short name, or "Layer.State".
    bool IsName(const std::string& state_name) const;
};

struct AnimatorClipInfo {
    AnimationClip* clip = nullptr;
    float weight = 0;
};

class Animator : public Behaviour {
public:
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();
    static int StringToHash(const std::string& name) { return AnimatorStringToHash(name); }

    ~Animator() override;
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- controller ----
    AnimatorController* RuntimeAnimatorController() const { return controller_.Get(); }
    // Restarts the animator on the new controller.
    void SetRuntimeAnimatorController(AnimatorController* controller);
    // Back to the default states and parameter values.
    void Rebind();

    // ---- playing states ----
    // Plays the state on the layer (-1: the first layer that has it) from the normalized time.
    // Without a time, a state that already plays goes on where it is; another starts at 0.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kDefaultTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kDefaultTime);
    // Blends into the state over a fraction of the current state's length; the state starts at
    // the normalized offset.
    void CrossFade(const std::string& state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kDefaultTime);
    void CrossFadeInFixedTime(const std::string& state, float transitionSeconds, int layer = -1,
                              float fixedTimeOffset = 0);

    // ---- parameters ----
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(int id);
    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetFloat(int id, float value);
    const std::vector<AnimatorControllerParameter>& Parameters() const;
    int ParameterCount() const { return static_cast<int>(Parameters().size()); }
    const AnimatorControllerParameter* GetParameter(int index) const;

    // ---- playback settings ----
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return update_mode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { update_mode_ = mode; }
    // Off (the default): disabling the animator resets it to the default states and values.
    bool KeepAnimatorControllerStateOnDisable() const { return keep_state_on_disable_; }
    void SetKeepAnimatorControllerStateOnDisable(bool keep) { keep_state_on_disable_ = keep; }

    // ---- layers and state info ----
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Advances by `deltaTime` seconds (times the speed) at once, outside the frame loop.
    void Update(float deltaTime);

    // The animation phase of the frame: every active, enabled animator.
    static void UpdateAll();

private:
    struct Playing {
        int state = -1;
        double time = 0;           // seconds into the state, unwrapped
        bool include_from = true;  // the next step also fires events at its start
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool in_transition = false;
        double transition_duration = 0;
        double transition_elapsed = 0;
        float weight = 1;
        // Changes whenever a state starts from outside the step (Play, a transition), so a step
        // interrupted by an event callback stops firing the old state's events.
        unsigned serial = 0;
    };

    bool EnsureBound();
    // The controller the run-time state was built for, while it is still the one set; null after
    // a swap or once it is gone. Kept by id: a new controller may live where a freed one lived.
    AnimatorController* Bound() const;
    const AnimatorControllerLayer* LayerData(int layer) const;
    const AnimatorState* StateData(int layer, int state) const;
    int ResolveLayer(int layer, int state_hash, const std::string& label, int& state) const;
    void Enter(int layer, int state, double time);
    void BeginTransition(int layer, int state, double duration, double time);
    void AdvanceLayer(int layer, double dt);
    // Advances one playing state, firing its events; false when a callback changed the animator.
    bool AdvanceState(int layer, bool next, double to_time);
    // The value of the state's speed parameter (1 without one); the speed it plays at.
    float SpeedMultiplier(const AnimatorState& s) const;
    double StateSpeed(const AnimatorState& s) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    int ParameterIndex(const std::string& name, AnimatorControllerParameterType type, bool warn) const;
    int ParameterIndex(int hash, AnimatorControllerParameterType type) const;
    AnimatorStateInfo InfoOf(int layer, const Playing& p) const;

    // serialized
    Ref<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode update_mode_ = AnimatorUpdateMode::Normal;
    bool keep_state_on_disable_ = false;

    // run-time state
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    ObjectId bound_;
    bool initialized_ = false;
    unsigned rebinds_ = 0;
};

}  // namespace engine
