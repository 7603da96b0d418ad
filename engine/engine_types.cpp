#include "engine/engine_types.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/ui/ui_module.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Transform>("Transform");
    RegisterUiModule();
}

}  // namespace engine
