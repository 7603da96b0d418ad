#pragma once
// Component types by name, for scene files, templates and AddComponent by name. Registration is
// explicit (each module's Register… function), never by static initialisers.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Add(const std::string& name, std::type_index type, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    // The registered name of the component's dynamic type; its C++ name when unregistered.
    static std::string NameOf(const Component& c);
    static std::vector<std::string> Names();
};

}  // namespace engine
