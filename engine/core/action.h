#pragma once
// A callable with identity. Made from an object and a member function it compares equal to
// another made from the same pair; made from a lambda it is equal only to its copies. An action
// bound to an engine object is dead once that object is gone, and calling it does nothing.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

namespace detail {
inline std::uint64_t NextActionId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace detail

template <class... A>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // A member function of an object.
    template <class T>
    Action(T* obj, void (T::*fn)(A...)) : target_(obj) {
        static_assert(sizeof(fn) <= sizeof(method_));
        std::memcpy(method_.data(), &fn, sizeof(fn));
        kind_ = Kind::Member;
        if constexpr (std::is_base_of_v<Object, T>) owner_ = static_cast<Object*>(obj)->Id();
        fn_ = [obj, fn](A... args) { (obj->*fn)(std::forward<A>(args)...); };
    }

    // A free function: equal to another action of the same function.
    Action(void (*fn)(A...)) : target_(reinterpret_cast<const void*>(fn)) {
        if (!fn) return;
        kind_ = Kind::Function;
        fn_ = fn;
    }

    // A lambda or other callable: equal only to its copies.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Action> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                std::is_invocable_v<F&, A...>>>
    Action(F&& f) : fn_(std::forward<F>(f)), id_(detail::NextActionId()), kind_(Kind::Callable) {}

    // A callable that lives only as long as `owner`.
    template <class F>
    static Action Bound(Object* owner, F&& f) {
        Action a(std::forward<F>(f));
        if (owner) a.owner_ = owner->Id();
        a.target_ = owner;
        return a;
    }

    // Calls it; nothing happens when it is empty or dead. Exceptions pass to the caller.
    void operator()(A... args) const {
        if (!fn_ || IsDead()) return;
        fn_(std::forward<A>(args)...);
    }

    bool IsEmpty() const { return !fn_; }
    // Bound to an engine object that is gone.
    bool IsDead() const { return owner_.index != 0 && !Object::Resolve(owner_); }
    explicit operator bool() const { return fn_ && !IsDead(); }
    const void* Target() const { return target_; }

    bool operator==(const Action& o) const {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
            case Kind::Empty: return true;
            // An engine object by id: a new object may live where a freed one lived.
            case Kind::Member: return SameTarget(o) && method_ == o.method_;
            case Kind::Function: return target_ == o.target_;
            case Kind::Callable: return id_ == o.id_;
        }
        return false;
    }

private:
    enum class Kind { Empty, Member, Function, Callable };
    bool SameTarget(const Action& o) const {
        if (owner_ || o.owner_) return owner_ == o.owner_;
        return target_ == o.target_;
    }
    std::function<void(A...)> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    std::uint64_t id_ = 0;
    ObjectId owner_;
    Kind kind_ = Kind::Empty;
};

}  // namespace engine
