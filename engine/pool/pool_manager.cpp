/*
 * Finds pools by name through a map of Ref handles. Pools enter by Add and leave by Remove; Create
 * only builds the object and relies on the component's waking to register it.
 */
#include "engine/pool/pool_manager.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"

namespace engine {

namespace {
std::map<std::string, Ref<SpawnPool>>& Pools() {
    // Never deleted, so pools destroyed during program exit can still reach the map.
    static auto* pools = new std::map<std::string, Ref<SpawnPool>>();
    return *pools;
}
}  // namespace

SpawnPool* PoolManager::Get(const std::string& name) {
    auto it = Pools().find(name);
    return it == Pools().end() ? nullptr : it->second.Get();
}

SpawnPool* PoolManager::Create(const std::string& name) {
    if (SpawnPool* existing = Get(name)) return existing;
    GameObject* go = GameObject::Create(name);
    auto* pool = go->AddComponent<SpawnPool>();  // wakes and joins at once
    return pool;
}

std::vector<SpawnPool*> PoolManager::All() {
    std::vector<SpawnPool*> out;
    for (auto& [name, ref] : Pools())
        if (SpawnPool* p = ref.Get()) out.push_back(p);
    return out;
}

void PoolManager::Add(SpawnPool* pool) {
    // A new name gets an empty slot here, so old is null and no warning is logged.
    auto& slot = Pools()[pool->PoolName()];
    if (SpawnPool* old = slot.Get(); old && old != pool)
        Debug::LogWarning("PoolManager: a second pool named '" + pool->PoolName() + "' replaces the first");
    slot = pool;
}

void PoolManager::Remove(SpawnPool* pool) {
    auto it = Pools().find(pool->PoolName());
    // A pool that was replaced under its name must not take its successor out when it leaves; an
    // emptied entry may go.
    if (it != Pools().end() && (it->second.Get() == pool || !it->second)) Pools().erase(it);
}

}  // namespace engine
