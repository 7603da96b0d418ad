#pragma once
// The pools by name. Pools placed in scenes join when they wake and leave when destroyed.
#include <string>
#include <vector>

namespace engine {

class SpawnPool;

class PoolManager {
public:
    // Null when there is no pool of that name.
    static SpawnPool* Get(const std::string& name);
    static bool Has(const std::string& name) { return Get(name) != nullptr; }
    // A new pool object in the active scene (or the existing pool of that name).
    static SpawnPool* Create(const std::string& name);
    static std::vector<SpawnPool*> All();

    // Called by pools.
    static void Add(SpawnPool* pool);
    static void Remove(SpawnPool* pool);
};

}  // namespace engine
