/*
 * Keeps two process-wide tables that Add fills together: names to factories for Create, and C++
 * types to names for NameOf.
 */
#include "engine/core/type_registry.h"

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/exception.h"

namespace engine {

namespace {
struct Registry {
    std::map<std::string, TypeRegistry::Factory> by_name;
    std::unordered_map<std::type_index, std::string> names;
};
Registry& Reg() {
    // Built on first use, so it exists however early registration runs.
    static Registry r;
    return r;
}
}  // namespace

void TypeRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    // Adding a known name again replaces its factory, but a different type added earlier still
    // reports that name.
    Reg().by_name[name] = std::move(factory);
    Reg().names[type] = name;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) {
    auto it = Reg().by_name.find(name);
    return it == Reg().by_name.end() ? nullptr : it->second();
}

bool TypeRegistry::Has(const std::string& name) { return Reg().by_name.count(name) != 0; }

std::string TypeRegistry::NameOf(const Component& c) {
    auto it = Reg().names.find(typeid(c));
    if (it != Reg().names.end()) return it->second;
    return ShortTypeName(typeid(c));
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so names come out sorted, not in registration order.
    for (auto& [name, f] : Reg().by_name) out.push_back(name);
    return out;
}

}  // namespace engine
