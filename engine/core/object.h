#pragma once
// Base of everything the engine owns, and the weak handle `Ref<T>` that code keeps across frames.
//
// Objects are reached through a slot table with generation counters: a Ref whose object was
// destroyed (or whose slot was reused) reads as null, and dereferencing it raises
// NullReferenceException instead of touching freed memory.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/exception.h"

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is the null id
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }
    // Unique while the object lives; a later object may get the number of a freed one.
    int GetInstanceID() const { return static_cast<int>(id_.index); }
    ObjectId Id() const { return id_; }
    // Marked by Destroy; the object still lives until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Removes the object at the end of this frame, or after `delay` seconds of scaled time.
    // Destroying a GameObject destroys its components and children.
    static void Destroy(Object* obj, float delay = 0);
    // Removes at once. Not safe for the object whose callback is running; prefer Destroy.
    static void DestroyImmediate(Object* obj);
    // Keeps a root GameObject (or a component's object) across single scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Looks up a live object by id; null when it is gone.
    static Object* Resolve(ObjectId id);
    // Objects alive now (game objects, components and assets): what a long run watches for leaks.
    static int LiveCount();

protected:
    std::string name_;

private:
    friend class Lifecycle;
    ObjectId id_;
    bool destroying_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : id_(obj ? static_cast<const Object*>(obj)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when the object is gone (or the Ref was never set).
    T* Get() const {
        if (!id_) return nullptr;
        Object* obj = Object::Resolve(id_);
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<T*>(obj);
        return static_cast<T*>(obj);
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    // True when set to some object at some time, even if it is gone now.
    bool WasSet() const { return static_cast<bool>(id_); }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    // Two dead handles compare equal, like two null references.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }

    // Downcast; null when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) {
            throw NullReferenceException(id_ ? "The referenced object has been destroyed but you are still trying to access it."
                                             : "Object reference not set to an instance of an object.");
        }
        return p;
    }
    ObjectId id_;
};

}  // namespace engine
