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
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"
#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"

namespace game {

void RegisterMiniGamesModule() {
    using engine::TypeRegistry;
    TypeRegistry::Register<TimeController>("TimeController");
    TypeRegistry::Register<PopUpList>("PopUpList");
    TypeRegistry::Register<ProgressBar>("ProgressBar");
    TypeRegistry::Register<BaseSceneController>("BaseSceneController");
    TypeRegistry::Register<BaseFinderController>("BaseFinderController");
    TypeRegistry::Register<Finder>("Finder");
    TypeRegistry::Register<SearchedIngredient>("SearchedIngredient");
    TypeRegistry::Register<PlompyController>("PlompyController");
    TypeRegistry::Register<EndLessEnemyFieldController>("EndLessEnemyFieldController");
    TypeRegistry::Register<EnemyFieldPart>("EnemyFieldPart");
    TypeRegistry::Register<FieldPartColumn>("FieldPartColumn");
    TypeRegistry::Register<PumpkinMineFieldController>("PumpkinMineFieldController");
    TypeRegistry::Register<SleepingPumpkin>("SleepingPumpkin");
}

}  // namespace game
