/*
 * Builds a controller from JSON and ties its parts together by index. FromJson reads parameters,
 * then clips, then layers, because a state looks up its clip while it is being read. Transitions,
 * conditions and speed parameters hold only names until Link turns them into indices in one pass
 * at the end; a last sweep then logs the names that stayed unresolved. The lookups are linear
 * scans for an exact match, so with duplicates the earliest entry wins.
 */
#include "engine/anim/animator_controller.h"

#include <cstdint>

#include "engine/core/debug.h"
#include "engine/data/json_read.h"

namespace engine {

// The result depends on the bytes alone, case included. An empty name gives the start value, which
// as an int is -2128831035.
int AnimatorStringToHash(const std::string& name) {
    // FNV-1a: stable across runs and platforms, so hashes may be stored in data.
    std::uint32_t h = 2166136261u;
    // Bytes are taken as unsigned: a signed char of 0x80 or more would be sign-extended, flip the
    // upper bits too, and make the hash differ between platforms.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so a negative hash is an ordinary value and
    // can't serve as a mark for "none".
    return static_cast<int>(h);
}

// Compares short names only: "Layer.State" is not found here, though its hash is found by the
// overload below.
int AnimatorControllerLayer::FindState(const std::string& state_name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state_name) return static_cast<int>(i);
    return -1;
}

// Relies on the hashes Link fills in; until then they stand at their default 0.
int AnimatorControllerLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

AnimationClip* AnimatorController::FindClip(const std::string& clip_name) const {
    for (AnimationClip* c : clip_list_)
        if (c->Name() == clip_name) return c;
    return nullptr;
}

int AnimatorController::FindParameter(const std::string& param_name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == param_name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

// The clip is held through a unique_ptr, so its address stays the same as the lists grow, and
// states may keep the raw pointer for the controller's lifetime.
AnimationClip* AnimatorController::AddClip(const std::string& clip_name, float length, bool loop) {
    clips_.push_back(std::make_unique<AnimationClip>(clip_name, length, loop));
    clip_list_.push_back(clips_.back().get());
    return clip_list_.back();
}

void AnimatorController::AddParameter(const std::string& param_name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = param_name;
    p.nameHash = AnimatorStringToHash(param_name);
    p.type = type;
    parameters_.push_back(p);
}

// The reference points into layers_, so another AddLayer may invalidate it; finish one layer
// before adding the next.
AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& layer_name) {
    layers_.emplace_back();
    layers_.back().name = layer_name;
    return layers_.back();
}

// Indices are positions in the vectors, so reordering states or parameters afterwards makes them
// stale until Link runs again. Running it twice is harmless, as each result is overwritten.
// Destinations are searched in the transition's own layer only.
void AnimatorController::Link() {
    for (auto& layer : layers_) {
        auto link = [&](AnimatorStateTransition& t) {
            t.destination = layer.FindState(t.destinationName);
            for (auto& c : t.conditions) c.parameterIndex = FindParameter(c.parameter);
        };
        for (auto& state : layer.states) {
            state.nameHash = AnimatorStringToHash(state.name);
            // State "Run" in layer "Base" hashes "Base.Run", which tells it apart from a "Run" in
            // another layer.
            state.fullPathHash = AnimatorStringToHash(layer.name + "." + state.name);
            // Cleared first so a repeated Link doesn't keep an index whose parameter no longer
            // fits. An Int parameter of the right name also leaves -1.
            state.speedParameterIndex = -1;
            if (!state.speedParameter.empty())
                if (int p = FindParameter(state.speedParameter);
                    p >= 0 && parameters_[p].type == AnimatorControllerParameterType::Float)
                    state.speedParameterIndex = p;
            for (auto& t : state.transitions) link(t);
        }
        for (auto& t : layer.anyStateTransitions) link(t);
    }
}

namespace {

MethodArg EventArgument(const JsonReader& e) {
    if (auto text = e.Read<std::string>("string")) return *text;
    if (auto number = e.Read<float>("float")) return *number;
    if (auto whole = e.Read<int>("int")) return *whole;
    if (auto flag = e.Read<bool>("bool")) return *flag;
    return {};
}

AnimatorStateTransition ReadTransition(const JsonReader& j, const std::string& where) {
    const std::string source(j.Source());
    AnimatorStateTransition t;
    t.destinationName = j.Text("to");
    // The mere presence of the member turns the exit time on, even at 0.
    if (auto exit = j.Read<float>("exitTime")) {
        t.hasExitTime = true;
        t.exitTime = *exit;
    }
    // The next member decides the unit: 0.25 is a quarter of a second, or, with "fixedDuration"
    // false, half a second out of a 2 s source state.
    t.duration = j.Get<float>("duration", 0);
    t.hasFixedDuration = j.Get<bool>("fixedDuration", true);
    t.offset = j.Get<float>("offset", 0);
    t.canTransitionToSelf = j.Get<bool>("canTransitionToSelf", true);
    for (const JsonReader& c : j.Objects("conditions")) {
        AnimatorCondition cond;
        cond.parameter = c.Text("parameter");
        cond.threshold = c.Get<float>("threshold", 0);
        std::string mode = c.Text("mode");
        // A condition that gives no mode keeps the default, If.
        if (!mode.empty()) {
            if (auto m = EnumParse<AnimatorConditionMode>(mode)) {
                cond.mode = *m;
            } else {
                Debug::LogWarning(source + ": unknown condition mode '" + mode + "' in " + where);
                continue;
            }
        }
        t.conditions.push_back(cond);
    }
    return t;
}

// A parameter's default is of the parameter's type; an Int's is also its Float value and a
// Float's, cut to a whole number, its Int value.
void ReadDefault(const JsonReader& p, AnimatorControllerParameter& param) {
    using Type = AnimatorControllerParameterType;
    if (param.type == Type::Bool || param.type == Type::Trigger) {
        param.defaultBool = p.Get<bool>("default", false);
    } else if (param.type == Type::Int) {
        param.defaultInt = p.Get<int>("default", 0);
        param.defaultFloat = static_cast<float>(param.defaultInt);
    } else if (auto number = p.Read<float>("default")) {
        param.defaultFloat = *number;
        // The whole number is taken from the JSON value itself, not from the float; if that yields
        // none, it is 0. Find can be dereferenced because the read above has just succeeded.
        param.defaultInt = JsonValue<int>(*p.Find("default")).value_or(0);
    }
}

}  // namespace

// Every member is checked where it is read (json_read.h): a wrong one is logged with its place in
// the document ("layers[0].states[1].speed") and takes its default.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) return nullptr;
    auto ctl = std::make_unique<AnimatorController>();
    const JsonReader top(doc, source);

    // Serves both the "clips" list and clips written inside a state. Either way the clip joins the
    // controller's list, so a later state can refer to an inline clip by name.
    auto read_clip = [&](const JsonReader& c) -> AnimationClip* {
        AnimationClip* clip = ctl->AddClip(c.Text("name"), c.Get<float>("length", 0), c.Get<bool>("loop", false));
        for (const JsonReader& e : c.Objects("events")) {
            AnimationEvent event;
            event.time = e.Get<float>("time", 0);
            event.functionName = e.Text("function");
            event.parameter = EventArgument(e);
            if (event.functionName.empty()) {
                Debug::LogWarning(source + ": an event of clip '" + clip->Name() + "' names no function");
                continue;
            }
            clip->AddEvent(std::move(event));
        }
        return clip;
    };

    for (const JsonReader& p : top.Objects("parameters")) {
        std::string type_name = p.Text("type");
        auto type = EnumParse<AnimatorControllerParameterType>(type_name);
        // Conditions that name a parameter skipped here are reported again after Link, as testing
        // an unknown one.
        if (!type) {
            Debug::LogWarning(source + ": parameter '" + p.Text("name") + "' has unknown type '" + type_name + "'");
            continue;
        }
        ctl->AddParameter(p.Text("name"), *type);
        ReadDefault(p, ctl->parameters_.back());
    }
    for (const JsonReader& c : top.Objects("clips")) read_clip(c);

    for (const JsonReader& l : top.Objects("layers")) {
        AnimatorControllerLayer& layer = ctl->AddLayer(l.Text("name"));
        // The new layer is already counted, so size 1 means the first: three layers without
        // weights get 1, 0 and 0.
        layer.defaultWeight = l.Get<float>("weight", ctl->layers_.size() == 1 ? 1.0f : 0.0f);
        for (const JsonReader& s : l.Objects("states")) {
            AnimatorState state;
            state.name = s.Text("name");
            state.speed = s.Get<float>("speed", 1, -AnimatorState::kMaxSpeed, AnimatorState::kMaxSpeed);
            state.speedParameter = s.Text("speedParameter");
            // Looked up raw because the member may be an object or a name. PathOf hands the nested
            // reader its place in the document, so its messages show the full path.
            if (const Json* c = s.Find("clip")) {
                if (c->is_object()) {
                    state.clip = read_clip(JsonReader(*c, source, s.PathOf("clip")));
                } else if (auto name = s.Read<std::string>("clip")) {
                    state.clip = ctl->FindClip(*name);
                    // The state stays, without a clip: it lasts 1 s and doesn't loop.
                    if (!state.clip)
                        Debug::LogWarning(source + ": state '" + state.name + "' names the unknown clip '" + *name +
                                          "'");
                }
            }
            for (const JsonReader& t : s.Objects("transitions"))
                state.transitions.push_back(ReadTransition(t, "state " + state.name));
            layer.states.push_back(std::move(state));
        }
        for (const JsonReader& t : l.Objects("anyState"))
            layer.anyStateTransitions.push_back(ReadTransition(t, "any state"));
        // Resolved after the states are read, since the name must be found among them. Without the
        // member, the index stays 0, the first state.
        if (std::string def = l.Text("default"); !def.empty()) {
            layer.defaultState = layer.FindState(def);
            if (layer.defaultState < 0) {
                Debug::LogWarning(source + ": layer '" + layer.name + "' has the unknown default state '" + def + "'");
                layer.defaultState = 0;
            }
        }
    }
    // Runs after the last layer is read, because a transition may lead to a state listed further
    // down.
    ctl->Link();

    // Report what Link could not resolve; such transitions and conditions never fire.
    for (const auto& layer : ctl->layers_) {
        // Only reports, removing nothing; one transition can log its destination and each
        // unresolved condition.
        auto check = [&](const AnimatorStateTransition& t, const std::string& from) {
            if (t.destination < 0)
                Debug::LogWarning(source + ": a transition from " + from + " leads to the unknown state '" +
                                  t.destinationName + "'");
            for (const auto& c : t.conditions)
                if (c.parameterIndex < 0)
                    Debug::LogWarning(source + ": a transition from " + from + " tests the unknown parameter '" +
                                      c.parameter + "'");
        };
        for (const auto& state : layer.states) {
            for (const auto& t : state.transitions) check(t, "'" + state.name + "'");
            if (!state.speedParameter.empty() && state.speedParameterIndex < 0)
                Debug::LogWarning(source + ": state '" + state.name + "' takes its speed from '" +
                                  state.speedParameter + "', which is no Float parameter; it plays at its own speed");
        }
        for (const auto& t : layer.anyStateTransitions) check(t, "any state");
    }
    return ctl;
}

}  // namespace engine
