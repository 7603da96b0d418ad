/*
 * Adds the game data's component types to the engine's type registry, each under a string equal to
 * its class name. The strings are separate literals, so renaming a class does not change the name
 * it is registered under.
 */
#include "game/data/game_data_module.h"

#include "engine/core/type_registry.h"
#include "game/data/category.h"
#include "game/data/enable_potion.h"
#include "game/data/global_routine_host.h"
#include "game/data/init_db.h"
#include "game/data/sprite_data.h"
#include "game/data/sprite_onloader.h"

namespace game {

void RegisterGameDataModule() {
    engine::TypeRegistry::Register<InitDB>("InitDB");
    engine::TypeRegistry::Register<Category>("Category");
    engine::TypeRegistry::Register<EnablePotion>("EnablePotion");
    engine::TypeRegistry::Register<SpriteData>("SpriteData");
    engine::TypeRegistry::Register<SpriteOnloader>("SpriteOnloader");
    engine::TypeRegistry::Register<GlobalRoutineHost>("GlobalRoutineHost");
}

}  // namespace game
