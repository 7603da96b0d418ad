/*
 * Ties the laboratory's component classes to the string names under which the engine's type
 * registry knows them. The work is done by one function, and a new component needs its header
 * above and a line in that function.
 */
#include "game/laboratory/laboratory_module.h"

#include "engine/core/type_registry.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/erase_image.h"
#include "game/laboratory/flame_controller.h"
#include "game/laboratory/ingredient.h"
#include "game/laboratory/magic_symbol.h"
#include "game/laboratory/need_ingridient_indicator.h"
#include "game/laboratory/older/instrument_controller.h"
#include "game/laboratory/older/potion_laboratory.h"
#include "game/laboratory/older/slicer_controller.h"
#include "game/laboratory/painting_alpha.h"
#include "game/laboratory/plompi_controller.h"
#include "game/laboratory/potion_water.h"
#include "game/laboratory/thermometer_controller.h"
#include "game/laboratory/tutorial/finger.h"
#include "game/laboratory/tutorial/test.h"
#include "game/laboratory/tutorial_controller.h"

namespace game {

// Nothing registers itself at start-up, so this has to run before these types are looked up by
// name. The strings are independent of the C++ names: renaming a class does not change its string.
void RegisterLaboratoryModule() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CookingPotionController>("CookingPotionController");
    TypeRegistry::Register<PlompiController>("PlompiController");
    TypeRegistry::Register<FlameController>("FlameController");
    TypeRegistry::Register<ThermometerController>("ThermometerController");
    TypeRegistry::Register<MagicSymbol>("MagicSymbol");
    TypeRegistry::Register<Ingredient>("Ingredient");
    // Here the nested namespace is part of the registered name, with dots in place of the colons;
    // types directly in the game namespace are registered without a prefix.
    TypeRegistry::Register<Assets::Game::Scripts::NeedIngridientIndicator>("Assets.Game.Scripts.NeedIngridientIndicator");
    TypeRegistry::Register<QLM_Tutorials::Finger>("QLM_Tutorials.Finger");
    TypeRegistry::Register<Test>("Test");
    // The older laboratory and the components scenes use on their own.
    TypeRegistry::Register<PotionLaboratory>("PotionLaboratory");
    TypeRegistry::Register<SlicerController>("SlicerController");
    TypeRegistry::Register<InstrumentController>("InstrumentController");
    TypeRegistry::Register<TutorialController>("TutorialController");
    TypeRegistry::Register<PotionWater>("PotionWater");
    TypeRegistry::Register<PaintingAlpha>("PaintingAlpha");
    TypeRegistry::Register<EraseImage>("EraseImage");
}

}  // namespace game
