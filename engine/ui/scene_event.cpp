/*
 * Turns calls bound in scene data into method calls, and converts their fixed arguments to and
 * from JSON. Loading picks the argument's type from the kind of JSON value, and an empty argument
 * lets the event's own value through. A call goes first to a component target itself, then to its
 * game object and that object's components.
 */
#include "engine/ui/scene_event.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

Json FieldTraits<MethodArg>::Save(const MethodArg& v, RefContext* refs) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    // A null pointer, or a save without a reference context, is written as null, which loads back
    // as no argument.
    if (auto* o = std::get_if<Object*>(&v)) return refs && *o ? refs->Encode(*o) : Json(nullptr);
    return nullptr;
}

void FieldTraits<MethodArg>::Load(const Json& j, MethodArg& v, FieldVisitor& f) {
    if (j.is_boolean()) {
        v = j.get<bool>();
    } else if (j.is_number()) {
        // A whole number beyond int is passed as a float, as a number with a fraction is.
        if (auto i = j.is_number_float() ? std::nullopt : JsonValue<int>(j))
            v = *i;
        else if (auto x = JsonValue<float>(j))
            v = *x;
        else
            f.Refuse(JsonExpected<float>(), j);
    } else if (j.is_string()) {
        v = j.get<std::string>();
    } else if (j.is_object() && f.Refs()) {
        v = f.Refs()->Decode(j, typeid(Object));
    } else {
        v = std::monostate{};
    }
}

void PersistentCall::Reflect(FieldVisitor& f) {
    f("target", target);
    f("method", method);
    // Left out when empty, because a missing key means passing the event's own value.
    if (f.GetMode() != FieldVisitor::Mode::Save || !std::holds_alternative<std::monostate>(argument))
        f("argument", argument);
}

void PersistentCall::Invoke(const MethodArg& event_value) const {
    Object* obj = target.Get();
    if (!obj || method.empty()) return;
    const MethodArg& arg = std::holds_alternative<std::monostate>(argument) ? event_value : argument;
    if (auto* component = dynamic_cast<Component*>(obj)) {
        if (Reflection::CallMethod(component, method, arg)) return;
        // The component did not take the call, so its game object is tried, including the object's
        // own SetActive.
        obj = component->GetGameObject();
    }
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) return;
    if (method == "SetActive") {
        // An int counts as a flag, so 2 gives true; an argument of another kind, or none, leaves
        // this false.
        bool on = false;
        if (auto* b = std::get_if<bool>(&arg)) on = *b;
        else if (auto* i = std::get_if<int>(&arg)) on = *i != 0;
        go->SetActive(on);
        return;
    }
    // The first component that has the method, as a scene tool binds it.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.Get(); c && Reflection::HasMethod(c, method)) {
            Reflection::CallMethod(c, method, arg);
            return;
        }
    Debug::LogError("Scene event: no method '" + method + "' on '" + go->Name() + "'");
}

}  // namespace engine
