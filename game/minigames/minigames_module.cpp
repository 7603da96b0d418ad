/*
 * Registers the minigame types with the engine's type registry, each under a string equal to its
 * class name. A single call to RegisterMiniGamesModule enters the whole list, and the function
 * keeps no state of its own. Class and string are written separately on each line, so renaming a
 * class leaves its registered name as it was until the string is changed too.
 */
#include "game/minigames/minigames_module.h"

#include "engine/core/type_registry.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/finder.h"
#include "game/minigames/finder/plompy_controller.h"
#include "game/minigames/finder/searched_ingredient.h"
#include "game/minigames/ghost_hunt/endless_field_controller.h"
#include "game/minigames/ghost_hunt/ghost.h"
#include "game/minigames/ghost_hunt/ghost_waypoint.h"
#include "game/minigames/ghost_hunt/ghosts_collection_controller.h"
#include "game/minigames/ghost_hunt/mimic.h"
#include "game/minigames/ghost_hunt/plompy_with_cleaner.h"
#include "game/minigames/ghost_hunt/rear_sight.h"
#include "game/minigames/graveyard/overwhelm_zombie_controller.h"
#include "game/minigames/graveyard/throwing_mud_controller.h"
#include "game/minigames/graveyard/tomb_stone.h"
#include "game/minigames/graveyard/zombie_in_grave.h"
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"
#include "game/minigames/pumpkin_attack/pumpkin_attack_controller.h"
#include "game/minigames/pumpkin_attack/wembi.h"
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"
#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"
#include "game/minigames/scenery/bg_ghosts_controller.h"
#include "game/minigames/scenery/bg_skeleton_controller.h"
#include "game/minigames/scenery/bg_snails_controller.h"
#include "game/minigames/scenery/enemy_moving_on_way.h"
#include "game/minigames/scenery/parallax_background.h"
#include "game/minigames/scenery/parallax_scrolling_background.h"
#include "game/minigames/scenery/raven.h"
#include "game/minigames/scenery/red_eyes_conroller.h"
#include "game/minigames/scenery/scare_crow.h"
#include "game/minigames/scenery/spider_controller.h"
#include "game/minigames/scenery/vortex_pooler.h"

namespace game {

// Nothing is collected automatically: a type joins the registry here only through its own line,
// with its declaration made visible by the includes above.
void RegisterMiniGamesModule() {
    using engine::TypeRegistry;
    // The compiler checks the class between the angle brackets but not the string, so a slip in
    // the string would still build and register the type under the wrong name.
    TypeRegistry::Register<TimeController>("TimeController");
    TypeRegistry::Register<PopUpList>("PopUpList");
    TypeRegistry::Register<ProgressBar>("ProgressBar");
    // This class has no include of its own above; its declaration arrives through one of the other
    // headers, so removing an include that seems unneeded can break this line.
    TypeRegistry::Register<BaseSceneController>("BaseSceneController");
    TypeRegistry::Register<BaseFinderController>("BaseFinderController");
    TypeRegistry::Register<Finder>("Finder");
    TypeRegistry::Register<SearchedIngredient>("SearchedIngredient");
    TypeRegistry::Register<PlompyController>("PlompyController");
    // Not to be confused with EndlessFieldController at the end of the list: that one belongs to
    // the ghost hunt, and the two also differ in the capital L.
    TypeRegistry::Register<EndLessEnemyFieldController>("EndLessEnemyFieldController");
    TypeRegistry::Register<EnemyFieldPart>("EnemyFieldPart");
    TypeRegistry::Register<FieldPartColumn>("FieldPartColumn");
    TypeRegistry::Register<PumpkinMineFieldController>("PumpkinMineFieldController");
    TypeRegistry::Register<SleepingPumpkin>("SleepingPumpkin");
    // The graveyard's types start here. Their bases HiddenObjectScene and Enemy have no entry in
    // this list, and neither has PieceOfMud, a plain helper that ThrowMudToScreen creates
    // directly.
    TypeRegistry::Register<OverwhelmZombieController>("OverwhelmZombieController");
    TypeRegistry::Register<ZombieInGrave>("ZombieInGrave");
    TypeRegistry::Register<ThrowingMudController>("ThrowingMudController");
    TypeRegistry::Register<TombStone>("TombStone");
    TypeRegistry::Register<PumpkinAttackController>("PumpkinAttackController");
    TypeRegistry::Register<AngryPumpkin>("AngryPumpkin");
    TypeRegistry::Register<Wembi>("Wembi");
    // From here to ParallaxScrollingBackground come the scenery types, among them
    // BgSkeletonController, which the graveyard game refers to for its background skeletons.
    TypeRegistry::Register<BgGhostsController>("BgGhostsController");
    TypeRegistry::Register<BgSkeletonController>("BgSkeletonController");
    TypeRegistry::Register<BgSnailsController>("BgSnailsController");
    TypeRegistry::Register<EnemyMovingOnWay>("EnemyMovingOnWay");
    TypeRegistry::Register<Raven>("Raven");
    TypeRegistry::Register<ScareCrow>("ScareCrow");
    // The string repeats the spelling of the class, which the header's file name shares; a change
    // to one of them has to be carried to the others.
    TypeRegistry::Register<RedEyesConroller>("RedEyesConroller");
    TypeRegistry::Register<SpiderController>("SpiderController");
    TypeRegistry::Register<VortexPooler>("VortexPooler");
    TypeRegistry::Register<ParallaxBackground>("ParallaxBackground");
    TypeRegistry::Register<ParallaxScrollingBackground>("ParallaxScrollingBackground");
    // The remaining entries are the ghost hunt's own types.
    TypeRegistry::Register<GhostsCollectionController>("GhostsCollectionController");
    TypeRegistry::Register<Ghost>("Ghost");
    TypeRegistry::Register<GhostWaypoint>("GhostWaypoint");
    TypeRegistry::Register<RearSight>("RearSight");
    TypeRegistry::Register<Mimic>("Mimic");
    TypeRegistry::Register<PlompyWithCleaner>("PlompyWithCleaner");
    TypeRegistry::Register<EndlessFieldController>("EndlessFieldController");
}

}  // namespace game
