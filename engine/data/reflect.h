#pragma once
// Reflection: every component lists its serialized fields and its callable-by-name methods once,
// in `Reflect`:
//
//   void Reflect(FieldVisitor& f) override {
//       f("_searchDuration", _searchDuration);
//       f("BigBook", BigBook);
//       f.Method("PotionClick", &PageController::PotionClick);
//   }
//
// The same list serves scene and template loading (JSON → fields), saving and dumps (fields →
// JSON), Instantiate (save, then load into the copy with references remapped) and calls by name.
//
// Loading takes a value only when it fits the field (json_read.h): a value of the wrong type or
// out of range is one logged error naming the document and the field, the field keeps its value,
// and the other fields still load.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/data/json_read.h"

namespace engine {

class Component;
class GameObject;

// Turns object references into JSON and back. Saving names objects inside the saved hierarchy by
// local ids; loading maps those ids to the new objects. Other objects are live instances or assets.
class RefContext {
public:
    virtual ~RefContext() = default;
    virtual Json Encode(const Object* obj) = 0;
    virtual Object* Decode(const Json& ref, const std::type_info& wanted) = 0;
};

// The argument of a method called by name (animation events, bound listeners).
using MethodArg = std::variant<std::monostate, int, float, std::string, bool, Object*>;
using MethodFn = std::function<void(Component*, const MethodArg&)>;

class FieldVisitor {
public:
    enum class Mode { Save, Load, Methods };

    // `source` names the document in messages of Load mode and `path` the fields' place in it
    // ("objects[0].components[1].fields"); both are views that must outlive the visitor.
    FieldVisitor(Mode mode, Json* data, RefContext* refs, std::string_view source = {}, std::string_view path = {})
        : mode_(mode), data_(data), refs_(refs), source_(source), path_(path) {}

    template <class T>
    void operator()(const char* name, T& value);

    template <class C, class... A>
    void Method(const char* name, void (C::*fn)(A...));

    Mode GetMode() const { return mode_; }
    Json* Data() const { return data_; }
    RefContext* Refs() const { return refs_; }
    // Methods mode: the collected table.
    std::vector<std::pair<std::string, MethodFn>> methods;

    // ---- for field conversions (Load mode) ----
    // Logs that `found` was refused for the field being read, which keeps its value.
    void Refuse(std::string_view expected, const Json& found) const;
    // A visitor for a record held by the field being read.
    FieldVisitor Nested(Json* data) const;
    // Names element `index` of the list being read in messages while the scope lives.
    class ElementScope {
    public:
        ElementScope(FieldVisitor& f, size_t index);
        ~ElementScope();
        ElementScope(const ElementScope&) = delete;
        ElementScope& operator=(const ElementScope&) = delete;

    private:
        FieldVisitor& f_;
    };
    // The place of the field being read: "<path>.<field>[<index>]…".
    std::string FieldPath() const;

private:
    // Lists nested deeper than this are named by their outer indices only.
    static constexpr int kMaxNamedDepth = 4;

    std::string_view Source() const { return parent_ ? parent_->Source() : source_; }

    Mode mode_;
    Json* data_;
    RefContext* refs_;
    // Messages only: kept as views and built into a text when something is refused, so loading
    // good data (Instantiate copies through here) allocates nothing for them.
    std::string_view source_;
    std::string_view path_;
    const FieldVisitor* parent_ = nullptr;
    const char* field_ = nullptr;
    size_t indices_[kMaxNamedDepth] = {};
    int depth_ = 0;
};

// ---- conversions of field types ----

template <class T, class = void>
struct FieldTraits;

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static Json Save(const T& v, RefContext*) { return v; }
    static void Load(const Json& j, T& v, FieldVisitor& f) {
        if (auto read = JsonValue<T>(j))
            v = *read;
        else
            f.Refuse(JsonExpected<T>(), j);
    }
};

template <>
struct FieldTraits<std::string> {
    static Json Save(const std::string& v, RefContext*) { return v; }
    static void Load(const Json& j, std::string& v, FieldVisitor& f) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            f.Refuse("a text", j);
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json Save(const E& v, RefContext*) {
        if constexpr (HasEnumInfo<E>::value) return EnumName(v);
        return static_cast<long long>(v);
    }
    // A member's name, or a number that names a member (any number of the underlying type for an
    // enumeration without a table).
    static void Load(const Json& j, E& v, FieldVisitor& f) {
        using U = std::underlying_type_t<E>;
        if (j.is_string()) {
            if (auto parsed = EnumParse<E>(j.get<std::string>())) {
                v = *parsed;
                return;
            }
        } else if (j.is_number_integer()) {
            if (auto n = JsonValue<U>(j); n && EnumIsDefined<E>(static_cast<long long>(*n))) {
                v = static_cast<E>(*n);
                return;
            }
        }
        f.Refuse(Expected(), j);
    }
    static std::string Expected() {
        if constexpr (!HasEnumInfo<E>::value) {
            return JsonExpected<std::underlying_type_t<E>>();
        } else {
            std::string names;
            for (const auto& e : EnumInfo<E>::entries) names += (names.empty() ? "" : ", ") + std::string(e.name);
            return "a member of " + names + " (its name or number)";
        }
    }
};

void SaveFloats(Json& j, const float* v, int n);
// An array of numbers (extra ones ignored, missing ones keep their value) or an object of x, y, z, w.
void LoadFloats(const Json& j, float* v, int n, FieldVisitor& f);

template <>
struct FieldTraits<Vector2> {
    static Json Save(const Vector2& v, RefContext*) { return Json::array({v.x, v.y}); }
    static void Load(const Json& j, Vector2& v, FieldVisitor& f) { LoadFloats(j, &v.x, 2, f); }
};
template <>
struct FieldTraits<Vector3> {
    static Json Save(const Vector3& v, RefContext*) { return Json::array({v.x, v.y, v.z}); }
    static void Load(const Json& j, Vector3& v, FieldVisitor& f) { LoadFloats(j, &v.x, 3, f); }
};
template <>
struct FieldTraits<Vector4> {
    static Json Save(const Vector4& v, RefContext*) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void Load(const Json& j, Vector4& v, FieldVisitor& f) { LoadFloats(j, &v.x, 4, f); }
};
// Quaternions are written as four numbers; three numbers read as Euler degrees.
template <>
struct FieldTraits<Quaternion> {
    static Json Save(const Quaternion& v, RefContext*) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void Load(const Json& j, Quaternion& v, FieldVisitor& f);
};
// Colours are four numbers (alpha optional) or an HTML text such as "#FF8800".
template <>
struct FieldTraits<Color> {
    static Json Save(const Color& v, RefContext*) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void Load(const Json& j, Color& v, FieldVisitor& f);
};
template <>
struct FieldTraits<Rect> {
    static Json Save(const Rect& v, RefContext*) { return Json::array({v.x, v.y, v.width, v.height}); }
    static void Load(const Json& j, Rect& v, FieldVisitor& f) { LoadFloats(j, &v.x, 4, f); }
};

// References: resolved through the context; a component wanted from an object is looked up on it.
Object* AdaptRef(Object* found, const std::type_info& wanted, const std::function<Object*(GameObject*)>& component_of);

template <class T>
struct FieldTraits<Ref<T>> {
    static Json Save(const Ref<T>& v, RefContext* refs) { return refs && v ? refs->Encode(v.Get()) : Json(nullptr); }
    static void Load(const Json& j, Ref<T>& v, FieldVisitor& f);
};

// Records with a Reflect(FieldVisitor&) member become nested objects.
template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().Reflect(std::declval<FieldVisitor&>()))>>
    : std::bool_constant<!std::is_base_of_v<Object, T>> {};

template <class T>
struct FieldTraits<T, std::enable_if_t<IsRecord<T>::value>> {
    static Json Save(const T& v, RefContext* refs) {
        Json j = Json::object();
        FieldVisitor f(FieldVisitor::Mode::Save, &j, refs);
        const_cast<T&>(v).Reflect(f);
        return j;
    }
    static void Load(const Json& j, T& v, FieldVisitor& f) {
        if (!j.is_object()) {
            f.Refuse("an object", j);
            return;
        }
        Json copy = j;
        FieldVisitor nested = f.Nested(&copy);
        v.Reflect(nested);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static Json Save(const std::vector<T>& v, RefContext* refs) {
        Json j = Json::array();
        for (const auto& e : v) j.push_back(FieldTraits<T>::Save(e, refs));
        return j;
    }
    // An element that does not fit keeps the element type's default, so the others keep their places.
    static void Load(const Json& j, std::vector<T>& v, FieldVisitor& f) {
        if (!j.is_array()) {
            f.Refuse("a list", j);
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            FieldVisitor::ElementScope element(f, i);
            FieldTraits<T>::Load(j[i], v[i], f);
        }
    }
};

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
    switch (mode_) {
        case Mode::Save: (*data_)[name] = FieldTraits<T>::Save(value, refs_); break;
        case Mode::Load:
            if (auto it = data_->find(name); it != data_->end()) {
                field_ = name;
                depth_ = 0;
                FieldTraits<T>::Load(*it, value, *this);
                field_ = nullptr;
            }
            break;
        case Mode::Methods: break;
    }
}

namespace detail {
// By value: a method taking `const std::string&` must not get a reference to a temporary.
template <class A>
std::decay_t<A> ArgAs(const MethodArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
        return false;
    } else if constexpr (std::is_arithmetic_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
        return D{};
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_pointer_v<D>) {
        if (auto* o = std::get_if<Object*>(&arg)) return dynamic_cast<D>(*o);
        return nullptr;
    } else {
        static_assert(sizeof(D) == 0, "unsupported method argument type");
    }
}
}  // namespace detail

template <class C, class... A>
void FieldVisitor::Method(const char* name, void (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
    if (mode_ != Mode::Methods) return;
    methods.emplace_back(name, [fn](Component* c, const MethodArg& arg) {
        auto* self = dynamic_cast<C*>(c);
        if (!self) return;
        if constexpr (sizeof...(A) == 0) {
            (void)arg;
            (self->*fn)();
        } else {
            (self->*fn)(detail::ArgAs<A...>(arg));
        }
    });
}

class Reflection {
public:
    // The method table of the component's type (built once per type).
    static const MethodFn* FindMethod(Component* c, const std::string& name);
    static bool HasMethod(Component* c, const std::string& name) { return FindMethod(c, name) != nullptr; }
    // Calls the method; false when the type has none by that name.
    static bool CallMethod(Component* c, const std::string& name, const MethodArg& arg = {});
    // Calls the method on every component of the object that has it (animation events).
    static int SendMessage(GameObject* go, const std::string& name, const MethodArg& arg = {});

    static Json SaveFields(Component* c, RefContext* refs);
    // `source` and `path` name the document and the fields' place in it in messages.
    static void LoadFields(Component* c, const Json& fields, RefContext* refs, std::string_view source = {},
                           std::string_view path = {});
};

template <class T>
void FieldTraits<Ref<T>>::Load(const Json& j, Ref<T>& v, FieldVisitor& f) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_object()) {
        f.Refuse("a reference ({\"ref\": id}, {\"asset\": path} or null)", j);
        return;
    }
    RefContext* refs = f.Refs();
    if (!refs) return;
    Object* found = refs->Decode(j, typeid(T));
    Object* adapted = AdaptRef(found, typeid(T), [](GameObject* go) -> Object* {
        if constexpr (std::is_base_of_v<Component, T>) {
            return go->template GetComponent<T>();
        } else {
            (void)go;
            return nullptr;
        }
    });
    v = Ref<T>(dynamic_cast<T*>(adapted));
}

}  // namespace engine
