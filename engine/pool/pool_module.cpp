/*
 * Registers SpawnPool with the type registry under that name, once however often it is called.
 */
#include "engine/pool/pool_module.h"

#include "engine/core/type_registry.h"
#include "engine/pool/spawn_pool.h"

namespace engine {

void RegisterPoolModule() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<SpawnPool>("SpawnPool");
}

}  // namespace engine
