/*
 * Converts fields to and from JSON and finds methods by name, taking both from each component's
 * own Reflect. Saving, loading and building a method table all run Reflect with a visitor in a
 * different mode, and the visitor passes each field to the conversion for its type. A value that
 * does not fit is logged with a path assembled from the visitor's parents, current field and list
 * indices, and loading continues.
 */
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

// Writes n consecutive floats from v, so callers passing &v.x need their members adjacent and in
// order. Elements are taken one by one: [1, "a", 3] over (0, 0, 0) gives (1, 0, 3) and one error
// for index 1.
void LoadFloats(const Json& j, float* v, int n, FieldVisitor& f) {
    if (j.is_array()) {
        for (int i = 0; i < n && i < static_cast<int>(j.size()); ++i) {
            const Json& e = j[static_cast<size_t>(i)];
            if (auto x = JsonValue<float>(e)) {
                v[i] = *x;
            } else {
                FieldVisitor::ElementScope element(f, static_cast<size_t>(i));
                f.Refuse("a number", e);
            }
        }
    } else if (j.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (int i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (auto x = JsonValue<float>(*it))
                v[i] = *x;
            else
                f.Refuse(std::string("a number for ") + names[i], *it);
        }
    } else {
        f.Refuse("a list of " + std::to_string(n) + " numbers", j);
    }
}

void FieldTraits<Quaternion>::Load(const Json& j, Quaternion& v, FieldVisitor& f) {
    if (j.is_array() && j.size() == 3) {
        // A refused angle is logged and counts as 0 degrees.
        float e[3] = {0, 0, 0};
        LoadFloats(j, e, 3, f);
        v = Quaternion::Euler(e[0], e[1], e[2]);
    } else {
        LoadFloats(j, &v.x, 4, f);
    }
}

void FieldTraits<Color>::Load(const Json& j, Color& v, FieldVisitor& f) {
    if (j.is_string()) {
        // Parsed into a temporary so that a bad text leaves v as it was.
        Color parsed;
        if (TryParseHtmlString(j.get<std::string>(), parsed))
            v = parsed;
        else
            f.Refuse("a colour (three or four numbers, or \"#RRGGBB\")", j);
        return;
    }
    // LoadFloats would keep the old alpha when the fourth number is missing; three numbers mean
    // opaque.
    if (j.is_array() && j.size() == 3) v.a = 1;
    LoadFloats(j, &v.r, 4, f);
}

// ---- the visitor's messages ----

void FieldVisitor::Refuse(std::string_view expected, const Json& found) const {
    LogFieldError(Source(), FieldPath(), expected, &found);
}

// The nested visitor points back to this one for its messages, so it must not outlive it.
FieldVisitor FieldVisitor::Nested(Json* data) const {
    FieldVisitor nested(mode_, data, refs_);
    nested.parent_ = this;
    return nested;
}

FieldVisitor::ElementScope::ElementScope(FieldVisitor& f, size_t index) : f_(f) {
    if (f_.depth_ < kMaxNamedDepth) f_.indices_[f_.depth_] = index;
    // Counted even past the limit, so that the destructor's decrement stays balanced.
    ++f_.depth_;
}

FieldVisitor::ElementScope::~ElementScope() { --f_.depth_; }

// A parent's path comes first: field "items" at index 2 under "fields", holding a record with
// field "name", gives "fields.items[2].name".
std::string FieldVisitor::FieldPath() const {
    std::string out = parent_ ? parent_->FieldPath() : std::string(path_);
    if (field_) {
        if (!out.empty()) out += '.';
        out += field_;
    }
    for (int i = 0; i < depth_ && i < kMaxNamedDepth; ++i) out += "[" + std::to_string(indices_[i]) + "]";
    return out;
}

Object* AdaptRef(Object* found, const std::type_info& wanted, const std::function<Object*(GameObject*)>& component_of) {
    if (!found) return nullptr;
    if (typeid(*found) == wanted) return found;
    // A reference to an object where a component is wanted names the object's component.
    if (auto* go = dynamic_cast<GameObject*>(found)) {
        if (Object* c = component_of(go)) return c;
        // Returned as it is, so a Ref<Object> can still hold it; for a component type the caller's
        // dynamic_cast turns it into null.
        return go;
    }
    // A reference to a component where its object is wanted.
    if (wanted == typeid(GameObject))
        if (auto* c = dynamic_cast<Component*>(found)) return c->GetGameObject();
    // A component of a derived type ends here too, and the caller's cast accepts it.
    return found;
}

namespace {
using Table = std::unordered_map<std::string, MethodFn>;
// Elements of an unordered_map keep their address when it grows, so pointers from FindMethod stay
// valid as more types are added.
std::unordered_map<std::type_index, Table>& Tables() {
    static std::unordered_map<std::type_index, Table> tables;
    return tables;
}
// The first instance of a type fills the table for all of them, so Reflect must list the same
// methods whatever the instance's state.
const Table& TableOf(Component* c) {
    auto& tables = Tables();
    auto key = std::type_index(typeid(*c));
    auto it = tables.find(key);
    if (it != tables.end()) return it->second;
    FieldVisitor f(FieldVisitor::Mode::Methods, nullptr, nullptr);
    c->Reflect(f);
    Table table;
    // With a repeated name, the first one listed wins.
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

// An argument of another kind does not stop the call: a text passed to an int parameter arrives as
// 0.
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
    // Components added during the calls are not visited, and a reference that has become null by
    // its turn is skipped and not counted.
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

void Reflection::LoadFields(Component* c, const Json& fields, RefContext* refs, std::string_view source,
                            std::string_view path) {
    if (!fields.is_object()) return;
    // The visitor takes a mutable pointer, so it works on a copy and the caller's JSON stays
    // unchanged.
    Json copy = fields;
    FieldVisitor f(FieldVisitor::Mode::Load, &copy, refs, source, path);
    c->Reflect(f);
}

}  // namespace engine
