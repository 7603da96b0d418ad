#include "engine/data/reflect.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

void SaveFloats(Json& j, const float* v, int n) {
    j = Json::array();
    for (int i = 0; i < n; ++i) j.push_back(v[i]);
}

void LoadFloats(const Json& j, float* v, int n) {
    if (j.is_array()) {
        for (int i = 0; i < n && i < static_cast<int>(j.size()); ++i)
            if (j[static_cast<size_t>(i)].is_number()) v[i] = j[static_cast<size_t>(i)].get<float>();
    } else if (j.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (int i = 0; i < n; ++i)
            if (auto it = j.find(names[i]); it != j.end() && it->is_number()) v[i] = it->get<float>();
    }
}

void FieldTraits<Quaternion>::Load(const Json& j, Quaternion& v, RefContext*) {
    if (j.is_array() && j.size() == 3) {
        float e[3] = {0, 0, 0};
        LoadFloats(j, e, 3);
        v = Quaternion::Euler(e[0], e[1], e[2]);
    } else {
        LoadFloats(j, &v.x, 4);
    }
}

void FieldTraits<Color>::Load(const Json& j, Color& v, RefContext*) {
    if (j.is_string()) {
        Color parsed;
        if (TryParseHtmlString(j.get<std::string>(), parsed)) v = parsed;
        return;
    }
    if (j.is_array() && j.size() == 3) v.a = 1;
    LoadFloats(j, &v.r, 4);
}

Object* AdaptRef(Object* found, const std::type_info& wanted, const std::function<Object*(GameObject*)>& component_of) {
    if (!found) return nullptr;
    if (typeid(*found) == wanted) return found;
    // A reference to an object where a component is wanted names the object's component.
    if (auto* go = dynamic_cast<GameObject*>(found)) {
        if (Object* c = component_of(go)) return c;
        return go;
    }
    // A reference to a component where its object is wanted.
    if (wanted == typeid(GameObject))
        if (auto* c = dynamic_cast<Component*>(found)) return c->GetGameObject();
    return found;
}

namespace {
using Table = std::unordered_map<std::string, MethodFn>;
std::unordered_map<std::type_index, Table>& Tables() {
    static std::unordered_map<std::type_index, Table> tables;
    return tables;
}
const Table& TableOf(Component* c) {
    auto& tables = Tables();
    auto key = std::type_index(typeid(*c));
    auto it = tables.find(key);
    if (it != tables.end()) return it->second;
    FieldVisitor f(FieldVisitor::Mode::Methods, nullptr, nullptr);
    c->Reflect(f);
    Table table;
    for (auto& [name, fn] : f.methods) table.emplace(name, std::move(fn));
    return tables.emplace(key, std::move(table)).first->second;
}
}  // namespace

const MethodFn* Reflection::FindMethod(Component* c, const std::string& name) {
    if (!c) return nullptr;
    const Table& t = TableOf(c);
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

bool Reflection::CallMethod(Component* c, const std::string& name, const MethodArg& arg) {
    const MethodFn* fn = FindMethod(c, name);
    if (!fn) return false;
    (*fn)(c, arg);
    return true;
}

int Reflection::SendMessage(GameObject* go, const std::string& name, const MethodArg& arg) {
    int called = 0;
    // Copy the list: a method may add or remove components.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.Get(); c && CallMethod(c, name, arg)) ++called;
    return called;
}

Json Reflection::SaveFields(Component* c, RefContext* refs) {
    Json j = Json::object();
    FieldVisitor f(FieldVisitor::Mode::Save, &j, refs);
    c->Reflect(f);
    return j;
}

void Reflection::LoadFields(Component* c, const Json& fields, RefContext* refs) {
    if (!fields.is_object()) return;
    Json copy = fields;
    FieldVisitor f(FieldVisitor::Mode::Load, &copy, refs);
    c->Reflect(f);
}

}  // namespace engine
