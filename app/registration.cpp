#include "registration.h"

#include "engine/engine_types.h"
#include "game/data/game_data_module.h"

namespace app {

void RegisterAll() {
    engine::RegisterEngineTypes();
    game::RegisterGameDataModule();
}

}  // namespace app
