#pragma once
// The bridge to the Android platform's classes, the way the game reaches its native plug-ins on a
// device: a static method called by class path and method name. The classes behind it are local
// simulators that register themselves here (the vibrator, the notification plug-in); nothing
// leaves the machine.
//
// Failures are AndroidJavaException: a class the platform does not know (when the handle is made),
// a method the class does not have, and a method that throws.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/exception.h"

namespace engine {

// A value passed to or returned by a native call; empty for a method that returns nothing.
using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using AndroidArgs = std::vector<AndroidValue>;

class AndroidJavaException : public Exception {
public:
    using Exception::Exception;
};

// A handle of one platform class.
class AndroidJavaClass {
public:
    // Throws when the platform has no class of that path.
    explicit AndroidJavaClass(std::string class_path);

    const std::string& ClassPath() const { return class_path_; }
    AndroidValue CallStatic(const std::string& method, const AndroidArgs& args = {}) const;
    // The result as R; a result of another type is a failure too.
    template <class R>
    R CallStatic(const std::string& method, const AndroidArgs& args = {}) const {
        AndroidValue result = CallStatic(method, args);
        if (const R* value = std::get_if<R>(&result)) return *value;
        throw AndroidJavaException(class_path_ + "." + method + " returned another type");
    }

private:
    std::string class_path_;
};

// The platform side: the classes it knows and their static methods.
class AndroidBridge {
public:
    using StaticMethod = std::function<AndroidValue(const AndroidArgs& args)>;

    // Adds the method, and the class when it is new; a method of the same name is replaced.
    static void RegisterMethod(const std::string& class_path, const std::string& method, StaticMethod fn);
    static void RemoveClass(const std::string& class_path);
    static bool HasClass(const std::string& class_path);
    // Forgets every class (tests).
    static void Reset();
};

}  // namespace engine
