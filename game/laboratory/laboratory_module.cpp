#include "game/laboratory/laboratory_module.h"

#include "engine/core/type_registry.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/flame_controller.h"
#include "game/laboratory/ingredient.h"
#include "game/laboratory/magic_symbol.h"
#include "game/laboratory/need_ingridient_indicator.h"
#include "game/laboratory/plompi_controller.h"
#include "game/laboratory/thermometer_controller.h"
#include "game/laboratory/tutorial/finger.h"
#include "game/laboratory/tutorial/test.h"

namespace game {

void RegisterLaboratoryModule() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CookingPotionController>("CookingPotionController");
    TypeRegistry::Register<PlompiController>("PlompiController");
    TypeRegistry::Register<FlameController>("FlameController");
    TypeRegistry::Register<ThermometerController>("ThermometerController");
    TypeRegistry::Register<MagicSymbol>("MagicSymbol");
    TypeRegistry::Register<Ingredient>("Ingredient");
    TypeRegistry::Register<Assets::Game::Scripts::NeedIngridientIndicator>("Assets.Game.Scripts.NeedIngridientIndicator");
    TypeRegistry::Register<QLM_Tutorials::Finger>("QLM_Tutorials.Finger");
    TypeRegistry::Register<Test>("Test");
}

}  // namespace game
