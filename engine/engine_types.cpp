#include "engine/engine_types.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/pool/pool_module.h"
#include "engine/render/render_module.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Transform>("Transform");
    RegisterRenderModule();
    RegisterInputModule();
    RegisterPhysicsModule();
    RegisterPoolModule();
}

}  // namespace engine
