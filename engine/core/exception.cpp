/*
 * Turns exceptions and type information into short texts for the log.
 */
#include "engine/core/exception.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

namespace engine {

// typeid on a reference to a polymorphic type gives the dynamic type, so the name is that of the
// object's actual class.
std::string ExceptionTypeName(const std::exception& e) { return ShortTypeName(typeid(e)); }

std::string ShortTypeName(const std::type_info& type) {
    const char* raw = type.name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer is released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : raw;
    // Drop template arguments and namespaces: "std::runtime_error" -> "runtime_error".
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    // Runs after the template cut, since arguments may hold "::" too: a::Box<b::Item> becomes
    // a::Box, then Box.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string ExceptionMessage(const std::exception& e) { return e.what(); }

std::string ExceptionStackTrace(const std::exception& e) {
    if (auto* ex = dynamic_cast<const Exception*>(&e)) return ex->StackTrace();
    return {};
}

}  // namespace engine
