#include "registration.h"

#include "engine/engine_types.h"

namespace app {

void RegisterAll() { engine::RegisterEngineTypes(); }

}  // namespace app
