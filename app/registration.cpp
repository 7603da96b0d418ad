#include "registration.h"

#include "engine/engine_types.h"
#include "framework/framework_module.h"
#include "game/data/game_data_module.h"

namespace app {

void RegisterAll() {
    engine::RegisterEngineTypes();
    QLM::RegisterFrameworkModule();
    game::RegisterGameDataModule();
}

}  // namespace app
