#include "engine/anim/animator_controller.h"

#include <cstdint>

#include "engine/anim/json_read.h"
#include "engine/core/debug.h"

namespace engine {

int AnimatorStringToHash(const std::string& name) {
    // FNV-1a: stable across runs and platforms, so hashes may be stored in data.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorControllerLayer::FindState(const std::string& state_name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state_name) return static_cast<int>(i);
    return -1;
}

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

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& layer_name) {
    layers_.emplace_back();
    layers_.back().name = layer_name;
    return layers_.back();
}

void AnimatorController::Link() {
    for (auto& layer : layers_) {
        auto link = [&](AnimatorStateTransition& t) {
            t.destination = layer.FindState(t.destinationName);
            for (auto& c : t.conditions) c.parameterIndex = FindParameter(c.parameter);
        };
        for (auto& state : layer.states) {
            state.nameHash = AnimatorStringToHash(state.name);
            state.fullPathHash = AnimatorStringToHash(layer.name + "." + state.name);
            for (auto& t : state.transitions) link(t);
        }
        for (auto& t : layer.anyStateTransitions) link(t);
    }
}

namespace {

using namespace json_read;

MethodArg EventArgument(const Json& e) {
    if (auto it = e.find("string"); it != e.end() && it->is_string()) return it->get<std::string>();
    if (auto it = e.find("float"); it != e.end() && it->is_number()) return it->get<float>();
    if (auto it = e.find("int"); it != e.end() && it->is_number_integer()) return it->get<int>();
    if (auto it = e.find("bool"); it != e.end() && it->is_boolean()) return it->get<bool>();
    return {};
}

AnimatorStateTransition ReadTransition(const Json& j, const std::string& where, const std::string& source) {
    AnimatorStateTransition t;
    t.destinationName = Text(j, "to");
    if (auto it = j.find("exitTime"); it != j.end() && it->is_number()) {
        t.hasExitTime = true;
        t.exitTime = it->get<float>();
    }
    t.duration = Number(j, "duration", 0);
    t.hasFixedDuration = Flag(j, "fixedDuration", true);
    t.offset = Number(j, "offset", 0);
    t.canTransitionToSelf = Flag(j, "canTransitionToSelf", true);
    if (auto it = j.find("conditions"); it != j.end() && it->is_array()) {
        for (const Json& c : *it) {
            AnimatorCondition cond;
            cond.parameter = Text(c, "parameter");
            cond.threshold = Number(c, "threshold", 0);
            std::string mode = Text(c, "mode");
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
    }
    return t;
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) return nullptr;
    auto ctl = std::make_unique<AnimatorController>();

    auto read_clip = [&](const Json& c) -> AnimationClip* {
        AnimationClip* clip = ctl->AddClip(Text(c, "name"), Number(c, "length", 0), Flag(c, "loop", false));
        if (auto ev = c.find("events"); ev != c.end() && ev->is_array()) {
            for (const Json& e : *ev) {
                AnimationEvent event;
                event.time = Number(e, "time", 0);
                event.functionName = Text(e, "function");
                event.parameter = EventArgument(e);
                if (event.functionName.empty()) {
                    Debug::LogWarning(source + ": an event of clip '" + clip->Name() + "' names no function");
                    continue;
                }
                clip->AddEvent(std::move(event));
            }
        }
        return clip;
    };

    if (auto it = doc.find("parameters"); it != doc.end() && it->is_array()) {
        for (const Json& p : *it) {
            std::string type_name = Text(p, "type");
            auto type = EnumParse<AnimatorControllerParameterType>(type_name);
            if (!type) {
                Debug::LogWarning(source + ": parameter '" + Text(p, "name") + "' has unknown type '" + type_name +
                                  "'");
                continue;
            }
            ctl->AddParameter(Text(p, "name"), *type);
            auto& param = ctl->parameters_.back();
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultBool = d->get<bool>();
                if (d->is_number()) {
                    param.defaultFloat = d->get<float>();
                    param.defaultInt = d->is_number_integer() ? d->get<int>() : static_cast<int>(param.defaultFloat);
                }
            }
        }
    }
    if (auto it = doc.find("clips"); it != doc.end() && it->is_array())
        for (const Json& c : *it) read_clip(c);

    if (auto it = doc.find("layers"); it != doc.end() && it->is_array()) {
        for (const Json& l : *it) {
            AnimatorControllerLayer& layer = ctl->AddLayer(Text(l, "name"));
            layer.defaultWeight = Number(l, "weight", ctl->layers_.size() == 1 ? 1.0f : 0.0f);
            if (auto st = l.find("states"); st != l.end() && st->is_array()) {
                for (const Json& s : *st) {
                    AnimatorState state;
                    state.name = Text(s, "name");
                    state.speed = Number(s, "speed", 1);
                    if (auto c = s.find("clip"); c != s.end()) {
                        if (c->is_object()) {
                            state.clip = read_clip(*c);
                        } else if (c->is_string()) {
                            state.clip = ctl->FindClip(c->get<std::string>());
                            if (!state.clip)
                                Debug::LogWarning(source + ": state '" + state.name + "' names the unknown clip '" +
                                                  c->get<std::string>() + "'");
                        }
                    }
                    if (auto tr = s.find("transitions"); tr != s.end() && tr->is_array())
                        for (const Json& t : *tr)
                            state.transitions.push_back(ReadTransition(t, "state " + state.name, source));
                    layer.states.push_back(std::move(state));
                }
            }
            if (auto any = l.find("anyState"); any != l.end() && any->is_array())
                for (const Json& t : *any) layer.anyStateTransitions.push_back(ReadTransition(t, "any state", source));
            if (std::string def = Text(l, "default"); !def.empty()) {
                layer.defaultState = layer.FindState(def);
                if (layer.defaultState < 0) {
                    Debug::LogWarning(source + ": layer '" + layer.name + "' has the unknown default state '" + def +
                                      "'");
                    layer.defaultState = 0;
                }
            }
        }
    }
    ctl->Link();

    // Report what Link could not resolve; such transitions and conditions never fire.
    for (const auto& layer : ctl->layers_) {
        auto check = [&](const AnimatorStateTransition& t, const std::string& from) {
            if (t.destination < 0)
                Debug::LogWarning(source + ": a transition from " + from + " leads to the unknown state '" +
                                  t.destinationName + "'");
            for (const auto& c : t.conditions)
                if (c.parameterIndex < 0)
                    Debug::LogWarning(source + ": a transition from " + from + " tests the unknown parameter '" +
                                      c.parameter + "'");
        };
        for (const auto& state : layer.states)
            for (const auto& t : state.transitions) check(t, "'" + state.name + "'");
        for (const auto& t : layer.anyStateTransitions) check(t, "any state");
    }
    return ctl;
}

}  // namespace engine
