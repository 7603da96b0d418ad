/*
 * Simulates static calls into platform classes through a process-wide table from class path to
 * method name to function. Simulators fill the table through AndroidBridge, and AndroidJavaClass
 * looks functions up in it. A handle holds just the path, so each call sees the table as it is at
 * that moment.
 */
#include "engine/platform/android_bridge.h"

#include <map>

namespace engine {

namespace {

using Methods = std::map<std::string, AndroidBridge::StaticMethod>;

std::map<std::string, Methods>& Classes() {
    static std::map<std::string, Methods> classes;
    return classes;
}

}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string class_path) : class_path_(std::move(class_path)) {
    if (!AndroidBridge::HasClass(class_path_))
        throw AndroidJavaException("java.lang.ClassNotFoundException: " + class_path_);
}

AndroidValue AndroidJavaClass::CallStatic(const std::string& method, const AndroidArgs& args) const {
    auto cls = Classes().find(class_path_);
    // The constructor found the class, but it may have been removed since, so the lookup is
    // checked again.
    if (cls == Classes().end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + class_path_);
    auto it = cls->second.find(method);
    if (it == cls->second.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError: no static method " + method + " in " + class_path_);
    // A copy: the method may register or remove classes while it runs.
    AndroidBridge::StaticMethod fn = it->second;
    // The bridge's own exceptions pass through unchanged, which needs their clause to come first.
    // Other standard exceptions are rewrapped with class and method in front of their text.
    try {
        return fn(args);
    } catch (const AndroidJavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw AndroidJavaException(class_path_ + "." + method + ": " + e.what());
    }
}

void AndroidBridge::RegisterMethod(const std::string& class_path, const std::string& method, StaticMethod fn) {
    Classes()[class_path][method] = std::move(fn);
}

void AndroidBridge::RemoveClass(const std::string& class_path) { Classes().erase(class_path); }

bool AndroidBridge::HasClass(const std::string& class_path) { return Classes().count(class_path) > 0; }

void AndroidBridge::Reset() { Classes().clear(); }

}  // namespace engine
