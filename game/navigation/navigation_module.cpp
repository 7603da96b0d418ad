/*
 * Links each component class to the string name it is registered under, in one function made of
 * independent-looking but uniform Register calls. A class is handed over as a template argument,
 * which is why the headers of all of them are gathered here.
 */
#include "game/navigation/navigation_module.h"

#include "engine/core/type_registry.h"
#include "game/navigation/camera_aspect_behaviour.h"
#include "game/navigation/cell_controller.h"
#include "game/navigation/ghost_controller.h"
#include "game/navigation/lepricon_controller.h"
#include "game/navigation/load_save_scene.h"
#include "game/navigation/loading_image_switcher.h"
#include "game/navigation/main_menu_controller.h"
#include "game/navigation/main_menu_owl_controller.h"
#include "game/navigation/menu_plompy.h"
#include "game/navigation/map_controller.h"
#include "game/navigation/my_extentions.h"
#include "game/navigation/play_button_controller.h"
#include "game/navigation/random_fade_logo.h"
#include "game/navigation/start_cut_scene_controller.h"
#include "game/navigation/offset_data.h"
#include "game/navigation/preserve_animator_on_disable.h"
#include "game/navigation/sprite_order_and_layer_controller.h"
#include "game/navigation/transform_parent.h"
#include "game/navigation/ui_controller.h"
#include "game/navigation/ui_money_indicator_controller.h"

namespace game {

// A new component of this module needs its header above and a line here. The string is separate
// from the class name: renaming the class leaves it unchanged, and data that uses the name depends
// on it staying so.
void RegisterNavigationModule() {
    using engine::TypeRegistry;
    // The nested DataButton has no entry of its own, since it is a plain value that MapController
    // reflects as part of its Buttons field.
    TypeRegistry::Register<MapController>("MapController");
    // Spelled with a c, unlike the scene Leprikon that the map opens; the two names are not
    // interchangeable.
    TypeRegistry::Register<LepriconController>("LepriconController");
    TypeRegistry::Register<CellController>("CellController");
    TypeRegistry::Register<GhostController>("GhostController");
    TypeRegistry::Register<UIMoneyIndicatorController>("UIMoneyIndicatorController");
    // This class and some others below, such as Resize and OtherContainer, have no header of their
    // own name in the list above; their declarations come in through the other headers.
    TypeRegistry::Register<CustomButton>("CustomButton");
    TypeRegistry::Register<ColliderClickHandler>("ColliderClickHandler");
    TypeRegistry::Register<UIController>("UIController");
    TypeRegistry::Register<PlayBackgroundSound>("PlayBackgroundSound");
    TypeRegistry::Register<SpriteOrderAndLayerController>("SpriteOrderAndLayerController");
    TypeRegistry::Register<PreserveAnimatorOnDisable>("PreserveAnimatorOnDisable");
    TypeRegistry::Register<TransformParent>("TransformParent");
    TypeRegistry::Register<OtherContainer>("OtherContainer");
    TypeRegistry::Register<CameraAspectBehaviour>("CameraAspectBehaviour");
    TypeRegistry::Register<Resize>("Resize");
    TypeRegistry::Register<PerspectiveCameraResize>("PerspectiveCameraResize");
    // The only name with a prefix, written with a dot where C++ has the nested namespace.
    TypeRegistry::Register<Kivra::OffsetData>("Kivra.OffsetData");
    TypeRegistry::Register<MyExtentions>("MyExtentions");
    TypeRegistry::Register<MainMenuController>("MainMenuController");
    TypeRegistry::Register<MenuPlompy>("MenuPlompy");
    TypeRegistry::Register<MainMenuOwlController>("MainMenuOwlController");
    TypeRegistry::Register<PlayButtonController>("PlayButtonController");
    TypeRegistry::Register<LoadingImageSwitcher>("LoadingImageSwitcher");
    TypeRegistry::Register<RandomFadeLogo>("RandomFadeLogo");
    TypeRegistry::Register<LoadSaveScene>("LoadSaveScene");
    TypeRegistry::Register<StartCutSceneController>("StartCutSceneController");
}

}  // namespace game
