/*
 * Runs the layered state machines of an AnimatorController for one game object and sends the
 * events of their clips to its components. Rebind creates a run for each layer and a value for
 * each parameter, and EnsureBound repeats this when the controller is no longer the one bound, so
 * playing, stepping and setting parameters begin with it. UpdateAll steps the enabled animators:
 * Update goes through the layers, AdvanceLayer chooses transitions and runs blends, and
 * AdvanceState moves a state's time and fires events. An event callback may destroy, rebind or
 * redirect the animator, so the stepping code compares rebinds_ and the layer's serial with
 * earlier copies and stops on a difference.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/active_list.h"
#include "engine/anim/event_window.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// A chain of transitions that each fire at once (zero-length states) ends after this many.
constexpr int kMaxTransitionsPerStep = 8;

// Negative infinity means that no start time was asked for. Play then leaves a state that is
// already playing alone, and the cross-fades start their target at 0.
bool IsDefaultTime(float t) { return std::isinf(t) && t < 0; }

}  // namespace

// Matches the bare state name, or a full path through its hash. An info without a state has an
// empty name and matches nothing.
bool AnimatorStateInfo::IsName(const std::string& state_name) const {
    return !name.empty() && (state_name == name || AnimatorStringToHash(state_name) == fullPathHash);
}

// Without this, UpdateAll could reach a destroyed animator through the active list.
Animator::~Animator() { ActiveList<Animator>::Remove(this); }

void Animator::Reflect(FieldVisitor& f) {
    f("runtimeAnimatorController", controller_);
    f("speed", speed_);
    f("updateMode", update_mode_);
    f("keepAnimatorControllerStateOnDisable", keep_state_on_disable_);
}

void Animator::OnEnable() {
    ActiveList<Animator>::Add(this);
    EnsureBound();
}

void Animator::OnDisable() {
    ActiveList<Animator>::Remove(this);
    // Only marks the binding as stale. The next EnsureBound rebinds, which puts parameters back to
    // their defaults and layers back to their default states.
    if (!keep_state_on_disable_) initialized_ = false;
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    controller_ = controller;
    // Rebinds even when the controller is the same one, so assigning it again restarts its state
    // machines.
    Rebind();
}

// Throws away all playback state and parameter values and builds them anew from the controller.
// The counter goes up first, so a step further up the call stack sees that its layers are gone.
void Animator::Rebind() {
    ++rebinds_;
    initialized_ = true;
    AnimatorController* controller = controller_.Get();
    // No controller is recorded as an empty id, which EnsureBound compares equal later, so an
    // animator without one is not rebound on every call.
    bound_ = controller ? controller->Id() : ObjectId{};
    layers_.clear();
    values_.clear();
    if (!controller) return;
    for (const auto& p : controller->Parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    const auto& layers = controller->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerRun run;
        // The base layer has full weight whatever its data says.
        run.weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        if (!layers[i].states.empty()) run.current.state = layers[i].defaultState;
        layers_.push_back(run);
    }
}

// Returns the controller only while it is the one Rebind saw, since layers_ and values_ are
// indexed by that controller's layers and parameters.
AnimatorController* Animator::Bound() const {
    AnimatorController* c = controller_.Get();
    return c && c->Id() == bound_ ? c : nullptr;
}

// May reset everything through Rebind, so references into layers_ or values_ must be taken after
// this call. False means there is no controller to play.
bool Animator::EnsureBound() {
    AnimatorController* c = controller_.Get();
    if (!initialized_ || (c ? c->Id() : ObjectId{}) != bound_) Rebind();
    return Bound() != nullptr;
}

const AnimatorControllerLayer* Animator::LayerData(int layer) const {
    // A controller swapped or gone since the last rebind counts as none until the next one.
    AnimatorController* c = Bound();
    if (!c || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    return &c->Layers()[layer];
}

const AnimatorState* Animator::StateData(int layer, int state) const {
    const AnimatorControllerLayer* l = LayerData(layer);
    if (!l || state < 0 || state >= static_cast<int>(l->states.size())) return nullptr;
    return &l->states[state];
}

// A negative layer searches from the base layer up, and the first layer that has the state wins.
// Returns the layer and sets the state index, or logs a warning and returns -1.
int Animator::ResolveLayer(int layer, int state_hash, const std::string& label, int& state) const {
    state = -1;
    if (layer >= 0) {
        if (const AnimatorControllerLayer* l = LayerData(layer)) state = l->FindState(state_hash);
    } else {
        for (int i = 0; i < LayerCount() && state < 0; ++i) {
            if (const AnimatorControllerLayer* l = LayerData(i)) state = l->FindState(state_hash);
            if (state >= 0) layer = i;
        }
    }
    if (state < 0) {
        Debug::LogWarning("Animator [" + GetGameObject()->Name() + "]: state '" + label + "' could not be found");
        return -1;
    }
    return layer;
}

// ---- playing states ----

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (!EnsureBound()) {
        Debug::LogWarning("Animator [" + GetGameObject()->Name() + "]: no controller to play '" + state + "'");
        return;
    }
    int st = -1;
    int li = ResolveLayer(layer, StringToHash(state), state, st);
    if (li < 0) return;
    LayerRun& run = layers_[li];
    // Without a start time, a state that is the target of a running blend becomes current at once
    // and keeps its time, and a state already playing alone goes on undisturbed. An explicit time
    // restarts the state in either case.
    if (IsDefaultTime(normalizedTime)) {
        if (run.in_transition && run.next.state == st) {
            run.current = run.next;
            run.in_transition = false;
            ++run.serial;
            return;
        }
        if (run.current.state == st && !run.in_transition) return;
        normalizedTime = 0;
    }
    // The start time is a fraction of the state's length: 0.5 in a state of 2 seconds starts at
    // second 1.
    Enter(li, st, normalizedTime * StateData(li, st)->Length());
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!EnsureBound()) return;
    int st = -1;
    int li = ResolveLayer(layer, stateHash, std::to_string(stateHash), st);
    // Goes on by name with the layer already resolved, so both overloads share the rules for a
    // start time left out.
    if (li >= 0) Play(StateData(li, st)->name, li, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!EnsureBound()) return;
    int st = -1;
    int li = ResolveLayer(layer, StringToHash(state), state, st);
    if (li < 0) return;
    const AnimatorState* from = StateData(li, layers_[li].current.state);
    // The duration is a fraction of the current state's length, while the offset is a fraction of
    // the target's. With a source of 2 seconds, 0.25 blends for half a second; with no current
    // state the duration is 0 and the target is entered at once.
    double duration = from ? normalizedTransitionDuration * from->Length() : 0;
    double offset = IsDefaultTime(normalizedTimeOffset) ? 0 : normalizedTimeOffset * StateData(li, st)->Length();
    BeginTransition(li, st, duration, offset);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float transitionSeconds, int layer,
                                    float fixedTimeOffset) {
    if (!EnsureBound()) return;
    int st = -1;
    int li = ResolveLayer(layer, StringToHash(state), state, st);
    if (li < 0) return;
    // Both values are already seconds here, so neither is scaled by a state's length.
    BeginTransition(li, st, transitionSeconds, IsDefaultTime(fixedTimeOffset) ? 0 : fixedTimeOffset);
}

// Makes the state current with no blend and drops one that was running. The flag set with the time
// lets events exactly at the start fire on the first advance, and the new serial stops event
// delivery that began before the change.
void Animator::Enter(int layer, int state, double time) {
    LayerRun& run = layers_[layer];
    run.current = {state, time, true};
    run.next = {};
    run.in_transition = false;
    ++run.serial;
}

void Animator::BeginTransition(int layer, int state, double duration, double time) {
    LayerRun& run = layers_[layer];
    // With nothing to blend from, or no time to blend in, the target is simply entered.
    if (duration <= 0 || run.current.state < 0) {
        Enter(layer, state, time);
        return;
    }
    // A blend already running is replaced: the current state stays the source.
    run.next = {state, time, true};
    run.in_transition = true;
    run.transition_duration = duration;
    run.transition_elapsed = 0;
    ++run.serial;
}

// ---- the step ----

void Animator::Update(float deltaTime) {
    if (!EnsureBound()) return;
    // The reference turns null if an event callback destroys this animator; it has to be tested
    // before any member is read.
    Ref<Animator> self(this);
    const unsigned rebinds = rebinds_;
    const double step = static_cast<double>(deltaTime) * speed_;
    for (int li = 0; li < LayerCount(); ++li) {
        AdvanceLayer(li, step);
        // After a rebind the remaining layers are new ones, and this step does not belong to them.
        if (!self || rebinds_ != rebinds) return;
    }
}

// Each turn either advances a running blend and ends, or plays the current state up to its
// earliest transition and carries the rest of the step into the next turn. Several transitions can
// therefore fire in one step.
void Animator::AdvanceLayer(int layer, double dt) {
    for (int hop = 0; hop < kMaxTransitionsPerStep; ++hop) {
        LayerRun& run = layers_[layer];
        const AnimatorState* st = StateData(layer, run.current.state);
        if (!st) return;

        // No transition is looked for during a blend. Source and target each advance at their own
        // speed, and the source's events fire first.
        if (run.in_transition) {
            const AnimatorState* to = StateData(layer, run.next.state);
            const double src_to = run.current.time + dt * StateSpeed(*st);
            const double dst_to = run.next.time + dt * (to ? StateSpeed(*to) : 1.0);
            if (!AdvanceState(layer, false, src_to) || !AdvanceState(layer, true, dst_to)) return;
            LayerRun& after = layers_[layer];
            // The blend is timed by the step's size, so it also finishes when the animator runs
            // backwards.
            after.transition_elapsed += std::abs(dt);
            if (after.transition_elapsed >= after.transition_duration) {
                // The target keeps the time it reached during the blend, so it plays on without a
                // jump.
                after.current = after.next;
                after.next = {};
                after.in_transition = false;
            }
            return;
        }

        // The earliest transition that fires within this step; list order breaks ties, any-state first.
        const double from = run.current.time;
        const double speed = StateSpeed(*st);
        const double to = from + dt * speed;
        const double length = st->Length();
        const AnimatorStateTransition* best = nullptr;
        double best_at = 0;
        auto consider = [&](const AnimatorStateTransition& t, bool any_state) {
            if (t.destination < 0) return;
            if (any_state && !t.canTransitionToSelf && t.destination == run.current.state) return;
            if (!t.hasExitTime && t.conditions.empty()) return;  // never valid: it would fire every frame
            if (!ConditionsHold(t)) return;
            // Without an exit time the transition fires at the start of the step.
            double at = from;
            if (t.hasExitTime) {
                const double exit = t.exitTime * length;
                if (st->Loops() && t.exitTime < 1 && length > 0) {
                    // Once in every pass, at the same point of the pass.
                    double pass = std::max(0.0, std::floor((from - exit) / length) + 1);
                    // In a loop of 2 seconds with exit time 0.75, the point lies at 1.5, 3.5 and
                    // so on. From 1.6, the pass is floor(0.05) + 1 = 1, which gives 3.5. A point
                    // exactly at the start of the step counts as already passed.
                    at = pass * length + exit;
                } else if (exit > from) {
                    at = exit;
                }
                if (at > to) return;
            }
            // The strict comparison keeps the transition considered first when two fire at the
            // same time.
            if (!best || at < best_at) {
                best = &t;
                best_at = at;
            }
        };
        for (const auto& t : LayerData(layer)->anyStateTransitions) consider(t, true);
        for (const auto& t : st->transitions) consider(t, false);

        if (!best) {
            AdvanceState(layer, false, to);
            return;
        }
        // Copied because the events fired below may replace the controller that owns the
        // transition.
        const AnimatorStateTransition chosen = *best;
        // Turned back into step time, since the next state applies its own speed. At speed 2, a
        // step of 0.15 from 1.4 reaches 1.7; a transition at 1.5 leaves (1.7 - 1.5) / 2 = 0.1.
        const double leftover = speed != 0 ? (to - best_at) / speed : 0;
        const double duration = chosen.hasFixedDuration ? chosen.duration : chosen.duration * length;
        // Plays only up to the transition point, so events of the old state beyond it do not fire.
        // If a callback redirects the layer, the transition is dropped before its triggers are
        // used up.
        if (!AdvanceState(layer, false, best_at)) return;
        ConsumeTriggers(chosen);
        const AnimatorState* dest = StateData(layer, chosen.destination);
        if (!dest) return;
        BeginTransition(layer, chosen.destination, duration, chosen.offset * dest->Length());
        // The rest of the step plays on from the transition's start.
        dt = leftover;
        if (dt <= 0) {
            // Still give the new state its start, so its events at the offset fire in this frame.
            const LayerRun& now = layers_[layer];
            AdvanceState(layer, now.in_transition, now.in_transition ? now.next.time : now.current.time);
            return;
        }
    }
}

// Moves the current or the next state to the given time and fires the clip events it passes. False
// means that a callback destroyed or rebound the animator or changed what the layer plays, so the
// caller must stop without touching the layer.
bool Animator::AdvanceState(int layer, bool next, double to_time) {
    LayerRun& run = layers_[layer];
    Playing& p = next ? run.next : run.current;
    const AnimatorState* s = StateData(layer, p.state);
    PlaybackWindow window{p.time, to_time, p.include_from};
    // Stored before any callback runs: callbacks then read the new time, and a rebind in one of
    // them would leave this reference dangling.
    p.time = to_time;
    p.include_from = false;
    // A layer above the base without weight still moves its time on, but sends no events.
    if (!s || !s->clip || s->clip->Events().empty() || (layer > 0 && run.weight <= 0)) return true;

    Ref<Animator> self(this);
    const unsigned serial = run.serial;
    const unsigned rebinds = rebinds_;
    AnimationClip* clip = s->clip;
    GameObject* go = GetGameObject();
    return ForEachPassedTime(clip->EventTimes(), clip->Length(), clip->IsLooping(), window, [&](size_t i) {
        AnimationEvent e = clip->Events()[i];  // a callback may replace the controller
        const std::string clip_name = clip->Name();
        // Starts at -1 so that only a count of 0 from SendMessage reports a missing receiver.
        int receivers = -1;
        Lifecycle::Call([&] { receivers = Reflection::SendMessage(go, e.functionName, e.parameter); });
        if (!self) return false;
        if (receivers == 0)
            Debug::LogError("'" + go->Name() + "' AnimationEvent '" + e.functionName + "' on animation '" + clip_name +
                            "' has no receiver! Are you missing a component?");
        return rebinds_ == rebinds && layers_[layer].serial == serial;
    });
}

// A state without a valid speed parameter runs at factor 1, and so does one whose parameter is
// infinite or not a number, which keeps such values out of the playback time.
float Animator::SpeedMultiplier(const AnimatorState& s) const {
    if (s.speedParameterIndex < 0 || s.speedParameterIndex >= static_cast<int>(values_.size())) return 1;
    const float value = values_[s.speedParameterIndex].f;
    return std::isfinite(value) ? std::clamp(value, -AnimatorState::kMaxSpeed, AnimatorState::kMaxSpeed) : 1.0f;
}

// Clamped again because the product of two factors within the limit can exceed it.
double Animator::StateSpeed(const AnimatorState& s) const {
    return std::clamp(static_cast<double>(s.speed) * SpeedMultiplier(s), -double{AnimatorState::kMaxSpeed},
                      double{AnimatorState::kMaxSpeed});
}

// Every condition must hold, so an empty list passes, and a condition on an unknown parameter
// fails the whole transition. Needs a bound controller, which AdvanceLayer has at this point
// because it found the state's data.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    const auto& params = Bound()->Parameters();
    for (const auto& c : t.conditions) {
        if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(values_.size())) return false;
        const Value& v = values_[c.parameterIndex];
        const auto type = params[c.parameterIndex].type;
        const bool is_float = type == AnimatorControllerParameterType::Float;
        const bool is_int = type == AnimatorControllerParameterType::Int;
        const float number = is_float ? v.f : static_cast<float>(v.i);
        // If and IfNot also work on numbers, where anything but 0 counts as true.
        const bool truth = is_float ? v.f != 0 : (is_int ? v.i != 0 : v.b);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = truth; break;
            case AnimatorConditionMode::IfNot: ok = !truth; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals:
                // Integers are compared as integers, with the threshold cut to its whole part: 2.9
                // compares as 2.
                ok = is_int ? v.i == static_cast<int>(c.threshold) : number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = is_int ? v.i != static_cast<int>(c.threshold) : number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears just the triggers named in the taken transition's conditions. Bools and numbers keep
// their values, and so do triggers that only other transitions use.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    AnimatorController* bound = Bound();
    if (!bound) return;
    for (const auto& c : t.conditions)
        if (c.parameterIndex >= 0 && c.parameterIndex < static_cast<int>(values_.size()) &&
            bound->Parameters()[c.parameterIndex].type == AnimatorControllerParameterType::Trigger)
            values_[c.parameterIndex].b = false;
}

void Animator::UpdateAll() {
    ActiveList<Animator>::ForEach([](Animator* a) {
        // Each animator chooses its own clock, so one in unscaled mode ignores the game's time
        // scale.
        a->Update(a->update_mode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

// ---- parameters ----

int Animator::ParameterIndex(const std::string& name, AnimatorControllerParameterType type, bool warn) const {
    AnimatorController* c = Bound();
    int i = c ? c->FindParameter(name) : -1;
    if (i < 0) {
        if (warn)
            Debug::LogWarning("Animator [" + GetGameObject()->Name() + "]: parameter '" + name + "' does not exist.");
        return -1;
    }
    auto have = c->Parameters()[i].type;
    // Bool and Trigger parameters live in the same field of a value, so either kind of call may
    // use either. Other type mismatches are refused, since they would touch a field the parameter
    // does not use.
    auto switchlike = [](AnimatorControllerParameterType t) {
        return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
    };
    if (have != type && !(switchlike(have) && switchlike(type))) {
        if (warn)
            Debug::LogWarning("Animator [" + GetGameObject()->Name() + "]: parameter '" + name + "' is a " +
                              EnumName(have) + ", not a " + EnumName(type) + ".");
        return -1;
    }
    return i;
}

int Animator::ParameterIndex(int hash, AnimatorControllerParameterType type) const {
    AnimatorController* c = Bound();
    int i = c ? c->FindParameter(hash) : -1;
    // Goes through the name overload for the type check and its warning. A hash that matches no
    // parameter returns -1 without a warning.
    return i < 0 ? -1 : ParameterIndex(c->Parameters()[i].name, type, true);
}

// Binds first, as the other setters do; otherwise a value set before the first step would be lost
// when that step rebinds. The trigger stays set until a transition uses it or ResetTrigger clears
// it.
void Animator::SetTrigger(const std::string& name) {
    EnsureBound();
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, true); i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    EnsureBound();
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger, true); i >= 0) values_[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    EnsureBound();
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, true); i >= 0) values_[i].b = value;
}

// The getters are const and do not bind. Until a new controller is bound, its parameters count as
// missing, which logs a warning and gives false here or 0 for numbers.
bool Animator::GetBool(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && values_[i].b;
}

void Animator::SetInteger(const std::string& name, int value) {
    EnsureBound();
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Int, true); i >= 0) values_[i].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Int, true);
    return i >= 0 ? values_[i].i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    EnsureBound();
    if (int i = ParameterIndex(name, AnimatorControllerParameterType::Float, true); i >= 0) values_[i].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = ParameterIndex(name, AnimatorControllerParameterType::Float, true);
    return i >= 0 ? values_[i].f : 0.0f;
}

void Animator::SetTrigger(int id) {
    EnsureBound();
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Trigger); i >= 0) values_[i].b = true;
}

void Animator::SetBool(int id, bool value) {
    EnsureBound();
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Bool); i >= 0) values_[i].b = value;
}

// Like the other setters by id, it leaves all values alone when the hash is unknown or the type
// does not fit.
void Animator::SetInteger(int id, int value) {
    EnsureBound();
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Int); i >= 0) values_[i].i = value;
}

void Animator::SetFloat(int id, float value) {
    EnsureBound();
    if (int i = ParameterIndex(id, AnimatorControllerParameterType::Float); i >= 0) values_[i].f = value;
}

// Reads the assigned controller directly, so the list is available before binding. The static
// empty list gives the returned reference something to refer to when there is no controller.
const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    AnimatorController* c = controller_.Get();
    return c ? c->Parameters() : none;
}

const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    const auto& params = Parameters();
    return index >= 0 && index < static_cast<int>(params.size()) ? &params[index] : nullptr;
}

// ---- layers and state info ----

std::string Animator::GetLayerName(int layer) const {
    const AnimatorControllerLayer* l = LayerData(layer);
    return l ? l->name : std::string();
}

// The first layer with the name wins; -1 when there is none.
int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (GetLayerName(i) == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Indexes outside the layers are ignored without a warning.
    if (layer > 0 && layer < LayerCount()) layers_[layer].weight = weight;  // the base layer always weighs 1
}

// Returns a default info, with no name, when the layer has no such state.
AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateData(layer, p.state);
    if (!s) return info;
    info.name = s->name;
    info.shortNameHash = s->nameHash;
    info.fullPathHash = s->fullPathHash;
    info.length = s->Length();
    info.speed = s->speed;
    info.speedMultiplier = SpeedMultiplier(*s);
    info.loop = s->Loops();
    // Not wrapped: 5 seconds into a state of 2 seconds gives 2.5, two full passes and a half. A
    // state without length reads as finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(p.time / info.length) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerData(layer)) return {};
    return InfoOf(layer, layers_[layer].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // Outside a blend there is no next state, so the info is empty.
    if (!LayerData(layer) || !layers_[layer].in_transition) return {};
    return InfoOf(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const { return LayerData(layer) && layers_[layer].in_transition; }

// Gives at most one entry, the current state's clip; the target of a blend is not listed.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!LayerData(layer)) return out;
    const LayerRun& run = layers_[layer];
    const AnimatorState* s = StateData(layer, run.current.state);
    if (!s || !s->clip) return out;
    float weight = 1;
    // The weight falls as the blend runs: 0.2 seconds into a blend of 0.5 it is 1 - 0.4 = 0.6.
    if (run.in_transition && run.transition_duration > 0)
        weight = 1.0f - static_cast<float>(std::min(1.0, run.transition_elapsed / run.transition_duration));
    out.push_back({s->clip, weight});
    return out;
}

// Unlike Play, an unknown layer or state gives no warning, so this can be used to test before
// playing.
bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorControllerLayer* l = LayerData(layer);
    return l && l->FindState(stateHash) >= 0;
}

}  // namespace engine
