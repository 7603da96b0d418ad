#pragma once
// An event with two kinds of listeners: calls bound in scene data (a target object, a method name
// from the target's reflected method table, optionally a fixed argument) and actions added in code.
// Scene calls run first, in their listed order, then the code listeners in the order added.
//
// In a scene file an event field is a list of calls:
//   "onClick": [{"target": {"ref": "hud"}, "method": "ShowMenu"},
//               {"target": {"ref": "menu"}, "method": "SetActive", "argument": false}]
// Without "argument" a call receives the event's own value when the event has one (a toggle's new
// state, a slider's value, an input field's text). A target that is an object rather than a
// component calls the first of its components with the method; "SetActive" on an object is
// the object's own switch. Copies (Instantiate) keep the scene calls, remapped into the copy;
// code listeners belong to the original only.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/action.h"
#include "engine/data/reflect.h"

namespace engine {

struct PersistentCall {
    Ref<Object> target;
    std::string method;
    // None: pass the event's own value, if any.
    MethodArg argument;

    void Reflect(FieldVisitor& f);
    // Logs and returns when the method is unknown; a gone target is skipped quietly.
    void Invoke(const MethodArg& event_value) const;
};

// A fixed argument in scene data: a number, a flag, a text or a reference.
template <>
struct FieldTraits<MethodArg> {
    static Json Save(const MethodArg& v, RefContext* refs);
    static void Load(const Json& j, MethodArg& v, FieldVisitor& f);
};

namespace detail {
template <class T>
MethodArg ToMethodArg(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return v;
    else if constexpr (std::is_enum_v<D>) return static_cast<int>(v);
    else if constexpr (std::is_integral_v<D>) return static_cast<int>(v);
    else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(v);
    else if constexpr (std::is_convertible_v<D, std::string>) return std::string(v);
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>)
        return static_cast<Object*>(v);
    else return {};
}
}  // namespace detail

template <class... A>
class SceneEvent {
public:
    // --- code listeners ---
    void AddListener(Action<A...> action) { listeners_.push_back(std::move(action)); }
    // Removes every listener equal to the action.
    void RemoveListener(const Action<A...>& action) {
        std::erase_if(listeners_, [&](const Action<A...>& a) { return a == action; });
    }
    // Code listeners only; the scene calls stay, as they are part of the data.
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // --- scene calls ---
    void AddPersistentListener(Object* target, const std::string& method, MethodArg argument = {}) {
        persistent_.push_back({Ref<Object>(target), method, std::move(argument)});
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    std::string GetPersistentMethodName(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? persistent_[static_cast<size_t>(index)].method : "";
    }
    std::vector<PersistentCall>& PersistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

    // Listeners added or removed while it runs take effect from the next call. Exceptions pass to
    // the caller, which stops the remaining listeners (the event dispatch logs them).
    void Invoke(A... args) const {
        if (!persistent_.empty()) {
            MethodArg value;
            if constexpr (sizeof...(A) == 1) value = (detail::ToMethodArg(args), ...);
            auto calls = persistent_;
            for (const auto& call : calls) call.Invoke(value);
        }
        if (listeners_.empty()) return;
        auto listeners = listeners_;
        for (const auto& l : listeners) l(args...);
    }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<Action<A...>> listeners_;
};

template <class... A>
struct FieldTraits<SceneEvent<A...>> {
    static Json Save(const SceneEvent<A...>& v, RefContext* refs) {
        return FieldTraits<std::vector<PersistentCall>>::Save(v.PersistentCalls(), refs);
    }
    static void Load(const Json& j, SceneEvent<A...>& v, FieldVisitor& f) {
        FieldTraits<std::vector<PersistentCall>>::Load(j, v.PersistentCalls(), f);
    }
};

}  // namespace engine
